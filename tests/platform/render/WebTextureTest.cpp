// Downloading a picture: decoded pixels on success, a value naming the address on failure.
#include <gtest/gtest.h>

#include "platform/render/WebTexture.h"
#include "support/LocalHttpServer.h"

namespace oil {
namespace {

// Pictures are served by a local HTTP server and fetched back through DownloadTexture. PngOf turns
// a texture into the string body a route needs, and a route must be set before its address is
// asked for. Success is judged by equal pixels, failure by the text of the error.
std::string PngOf(const Texture& t) {
  auto png = t.EncodeToPNG().value();
  return {png.begin(), png.end()};
}

class WebTextureTest : public ::testing::Test {
 protected:
  test::LocalHttpServer server;
};

TEST_F(WebTextureTest, DownloadedPictureHasTheServedPixels) {
  Texture served(3, 2);
  served.SetPixel(0, 0, Color(1, 0, 0, 1));
  // Half transparent, so a loss of alpha on the way would show in the comparison.
  served.SetPixel(2, 1, Color(0, 0, 1, 0.5f));
  server.Route("/icon.png", {200, "image/png", PngOf(served)});
  auto got = DownloadTexture(server.Url("/icon.png"), 5);
  ASSERT_TRUE(got.ok()) << got.error();
  ASSERT_EQ(got.value()->width(), 3);
  ASSERT_EQ(got.value()->height(), 2);
  EXPECT_EQ(got.value()->rgba(), served.rgba());
}

TEST_F(WebTextureTest, FailuresNameTheAddressButNotItsQuery) {
  server.Route("/page", {200, "text/html", "<html>not a picture</html>"});
  struct Case {
    const char* path;
    const char* says;
  };
  // The first fails after a 200 answer, on its content; the second has no route, so the server's
  // 404 is the cause.
  for (Case c : {Case{"/page", "is not a picture"}, Case{"/missing", "404"}}) {
    auto got = DownloadTexture(server.Url(std::string(c.path) + "?key=s3cret"), 5);
    ASSERT_FALSE(got.ok()) << c.path;
    EXPECT_NE(got.error().find(c.says), std::string::npos) << got.error();
    EXPECT_NE(got.error().find(c.path), std::string::npos) << got.error();
    EXPECT_EQ(got.error().find("s3cret"), std::string::npos) << got.error();
  }
}

}  // namespace
}  // namespace oil
