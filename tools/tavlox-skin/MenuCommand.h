// tavlox-skin menu: the skinned system menu of a form as one JSON object (and its picture).
#pragma once

#include <string>
#include <vector>

namespace tavlox::tools {

// `args` follow the word "menu"; returns the exit code (0 done, 1 not done, JSON printed; 2 usage).
int MenuCommand(const std::vector<std::string>& args);
extern const char kMenuUsage[];

}  // namespace tavlox::tools
