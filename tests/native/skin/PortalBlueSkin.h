// Our shipped skin (Portal_Blue) as the build packed it, loaded once for the tests that draw or
// lay out with it. The test target defines TAVLOX_SKIN_COMPRESSED_FILE.
#pragma once

#include "skin/SkinData.h"
#include "skin/SkinPicture.h"

inline const tavlox::skin::TskSkinData& PortalBlue() {
  static tavlox::skin::TskSkinData* data = [] {
    auto* d = new tavlox::skin::TskSkinData;
    d->LoadCompressed(tavlox::skin::ReadFileBytes(TAVLOX_SKIN_COMPRESSED_FILE));
    return d;
  }();
  return *data;
}
