// The JSON of "tavlox-skin info": the package's layout, its pictures' sizes, the skin's texts and
// every record, with all their fields when `records` is set.
#pragma once

#include <string>

#include "skin/SkinData.h"

namespace tavlox::tools {

// `error`, when given, is the reason the package did not load.
std::string InfoJson(skin::TskSkinData& data, bool ok, const std::string* error, bool records);

}  // namespace tavlox::tools
