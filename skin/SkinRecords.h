// The records built from the definition text, one header per kind: the frame's objects, the
// controls, and the records of a whole window. Each record has one field per key, named after the
// key (skin/SkinRecordBase.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "skin/SkinControlRecords.h"
#include "skin/SkinObjectRecords.h"
#include "skin/SkinWindowRecords.h"

namespace tavlox::skin {

// Record for an entry "name:type" of [SKINOBJECTS] / [SKINCONTROLS]; null for a type outside
// the table (type words match case-sensitively).
std::unique_ptr<TskDataSkinObject> CreateObjectRecord(std::string_view type, std::string name);
std::unique_ptr<TskDataSkinControl> CreateControlRecord(std::string_view type, std::string name);

}  // namespace tavlox::skin
