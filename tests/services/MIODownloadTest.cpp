/*
 * Runs the MIO download calls against a local HTTP server and checks both the returned result and
 * what is left behind on disk or in the texture pointer. A test registers its routes first and
 * then downloads by the server's address. The path "/missing" is left unregistered, so it gives
 * the not-found case beside routes that answer with a bad status or a wrong body.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/io/FileSystem.h"
#include "services/MIO.h"
#include "support/LocalHttpServer.h"
#include "support/TemporaryDirectory.h"

namespace {

class MIODownloadTest : public ::testing::Test {
 protected:
  oil::test::LocalHttpServer server;
  oil::test::TemporaryDirectory directory;
};

TEST_F(MIODownloadTest, SaveWritesTheBodyExactly) {
  // The length 7 has to be given: the literal holds a NUL after "PNG", and without a length the
  // string would end there and lose the last three bytes.
  const std::string body("\x89PNG\0\r\n", 7);
  server.Route("/data", {200, "application/octet-stream", body});
  const std::string file = directory.File("data.bin");
  auto response = MIO::DownloadSave(server.Url("/data"), file);
  ASSERT_TRUE(response) << response.error();
  EXPECT_EQ(response->statusCode, 200);
  auto saved = MIO::FileLoadBinary(file);
  ASSERT_TRUE(saved) << saved.error();
  EXPECT_EQ(std::string(saved->begin(), saved->end()), body);
}

TEST_F(MIODownloadTest, HttpErrorStatusIsAFailureAndLeavesNoFile) {
  server.Route("/broken", {500, "text/plain", "server trouble"});
  for (const char* path : {"/broken", "/missing"}) {
    // path + 1 skips the slash, so "/broken" is saved as "gotbroken" in the directory itself.
    const std::string file = directory.File(std::string("got") + (path + 1));
    auto response = MIO::DownloadSave(server.Url(path), file);
    EXPECT_FALSE(response) << path;
    EXPECT_FALSE(oil::FileSystem::Exists(file)) << path;
  }
}

TEST_F(MIODownloadTest, FailedSaveLeavesAnEarlierFileAsItWas) {
  const std::string file = directory.File("kept.txt");
  ASSERT_TRUE(MIO::FileSaveText(file, "earlier"));
  EXPECT_FALSE(MIO::DownloadSave(server.Url("/missing"), file));
  EXPECT_EQ(MIO::FileLoadText(file).value_or(""), "earlier");
}

TEST_F(MIODownloadTest, TextureIsThePictureOrStaysBlank) {
  oil::Texture picture(3, 2);
  picture.SetPixel(2, 1, {1, 0, 0, 1});
  auto png = picture.EncodeToPNG();
  ASSERT_TRUE(png) << png.error();
  server.Route("/picture.png", {200, "image/png", std::string(png->begin(), png->end())});
  server.Route("/page", {200, "text/html", "<html>no picture</html>"});

  std::shared_ptr<oil::Texture> tex;
  oil::Status downloaded = MIO::DownloadToTexture(server.Url("/picture.png"), tex);
  ASSERT_TRUE(downloaded) << downloaded.error();
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 3);
  EXPECT_EQ(tex->height(), 2);
  EXPECT_EQ(tex->GetPixel(2, 1).r, 1.0f);

  for (const char* path : {"/page", "/missing"}) {
    // Clearing the pointer shows that the failed call itself supplies the 256 by 256 texture, and
    // that the 3 by 2 picture is not still there.
    tex.reset();
    EXPECT_FALSE(MIO::DownloadToTexture(server.Url(path), tex)) << path;
    ASSERT_TRUE(tex) << path;
    EXPECT_EQ(tex->width(), 256) << path;
    EXPECT_EQ(tex->height(), 256) << path;
  }
}

}  // namespace
