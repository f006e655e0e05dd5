// The type test of a change whose entry the recorder has not seen: what is at the path now.
#pragma once

#include <string>

#include "app/change_recorder.h"

namespace vemora {

ProbeResult ProbeEntry(const std::wstring& path);

}  // namespace vemora
