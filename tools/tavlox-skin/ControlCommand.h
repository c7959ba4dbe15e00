// tavlox-skin control: a skinned control of a given size as one JSON object (and its picture).
#pragma once

#include <string>
#include <vector>

namespace tavlox::tools {

// `args` follow the word "control"; returns the exit code (0 done, 1 not done, JSON printed; 2 usage).
int ControlCommand(const std::vector<std::string>& args);
extern const char kControlUsage[];

}  // namespace tavlox::tools
