// What the frame and menu commands share: the form and window state they are asked for, and the
// skin of a ".skn" file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "skin/SkinData.h"
#include "skin/SkinFrameModel.h"

namespace tavlox::tools {

// "main", "about", "download" or "settings".
inline std::optional<skin::FrameForm> ParseForm(std::string_view v) {
  if (v == "main") return skin::FrameForm::Main;
  if (v == "about") return skin::FrameForm::About;
  if (v == "download") return skin::FrameForm::Download;
  if (v == "settings") return skin::FrameForm::Settings;
  return std::nullopt;
}

// "normal", "maximized", "minimized" or "rolledup" (a normal window rolled up); false for others.
inline bool ParseState(std::string_view v, skin::FrameWindowState& state, bool& rolledUp) {
  if (v == "normal") state = skin::FrameWindowState::Normal;
  else if (v == "maximized") state = skin::FrameWindowState::Maximized;
  else if (v == "minimized") state = skin::FrameWindowState::Minimized;
  else if (v == "rolledup") rolledUp = true;
  else return false;
  return true;
}

// Loads the skin of a ".skn" file into `data`; false, with the reason in `error`, when it holds
// none that loads.
inline bool LoadSknFile(const std::string& file, skin::TskSkinData& data, std::string& error) {
  try {
    skin::TskCompressedStoredSkin stored;
    stored.ReadSknFile(file);
    if (stored.IsEmpty()) throw skin::SkinError("no skin data in the file");
    data.SetCompressedStoredSkin(&stored);
    data.SetCompressedStoredSkin(nullptr);
    if (data.Empty())
      throw skin::SkinError("unsupported package version " + std::to_string(data.Layout().version.value_or(0)));
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace tavlox::tools
