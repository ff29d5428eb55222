/*
 * Starts screen captures, stores the result as a PNG and shows it on an animated signboard.
 * TakeScreenShot attaches a MyCapture to objSys, EndOfTakeScreenShot tells when none is left at
 * work, and SaveCaptureImage and DispScreenShot then use captureTexture and pictureTexture.
 */
#include "platform/core/Random.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/Scene.h"
#include "presentation/Signboard.h"
#include "services/MIO.h"
#include "services/MyCapture.h"
#include "services/Sound.h"

MyCapture* MIO::TakeScreenShot() {
  DestroyCaptureImage();
  if (!objSys) return nullptr;
  return objSys->AddComponent<MyCapture>();
}

MyCapture* MIO::TakeScreenShotWithShare(const std::string& txt, const std::string& url) {
  std::string text = txt.empty() ? shareText : txt;
  std::string link = url.empty() ? shareUrl : url;
  MyCapture* capture = TakeScreenShot();
  // Setting the flag after attaching is early enough, because the capture runs only at the end of
  // the frame.
  if (capture) capture->withShare = true;
  ShareReady(text, link);
  return capture;
}

bool MIO::EndOfTakeScreenShot() {
  if (!objSys) return true;
  // A capture already marked for destruction counts as finished, even while it is still attached.
  for (MyCapture* capture : objSys->GetComponents<MyCapture>())
    if (!capture->IsMarkedForDestroy()) return false;
  return true;
}

oil::Status MIO::SaveCaptureImage() {
  // Having no capture is not an error: Ok is returned and no file is written.
  if (!captureTexture) return oil::Status::Ok();
  auto png = captureTexture->EncodeToPNG();
  if (!png) return oil::Error{"cannot encode the screenshot: " + png.error()};
  return FileSaveBinary(captureFileName, png.value());
}

void MIO::DestroyCaptureImage() {
  pictureTexture.reset();
  captureTexture.reset();
  // The path is empty until Awake has set it. A failed delete is ignored.
  if (!captureFileName.empty()) (void)oil::FileSystem::Delete(captureFileName);
}

void MIO::DispScreenShot(oil::Vector3 posA, oil::Vector3 posB, float sx, float sy, bool flgAnm) {
  DestroyScreenShot();
  if (!pictureTexture) return;  // a capture too small for a picture shows nothing
  Signboard* board = Signboard::Make();
  if (!board) return;
  scrSignboard = board;
  board->gameObject().name = "DispCapture";
  board->SetTexture(pictureTexture);
  board->Init(posA);
  if (sx > 0) board->SetScaleFitX(sx);
  if (sy > 0) board->SetScaleFitY(sy);

  auto turn = [](int from, int to) {
    return oil::Vector3(0, 0, static_cast<float>(oil::Random::Range(from, to) + 360));
  };
  board->AddFadeIn(0, 0.5f);
  board->AddMove(0, 1, posB);
  board->AddRotate(0, 0, turn(-180, 180));
  board->AddRotate(0.1f, 0.9f, turn(-10, 10));
  board->AddSound(0.5f, Sound::SE::DISP_CAPTURE);
  board->AddPeriod(0.99f);
  // The zoom rises to 1.025 from second 1 and returns to 1.0 from second 2; at 3 the loop jumps
  // back to the label at 1.
  if (flgAnm) {
    board->AddLabel(1, "Loop");
    board->AddZoom(1, 1, 1.025f);
    board->AddZoom(2, 1, 1.0f);
    board->AddLoop(3, "Loop", -1);
  }
}

void MIO::DestroyScreenShot() {
  if (Signboard* board = scrSignboard.Get()) oil::Destroy(&board->gameObject());
  scrSignboard = nullptr;
}
