#pragma once
// Shared by the fuzz targets. Each target reads its input the way the game
// reads the file: the bytes are written to the file's usual place under a
// scratch copy of assets/, which is the working directory of the whole run,
// so whatever a reader writes back stays inside the scratch folder.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Once per process: copies the checkout's assets/ (ROVLET_SOURCE_ASSETS, or
// the folder the build was configured from) into a fresh scratch folder and
// makes it the working directory. It is removed when the process ends.
void EnterScratch();

// Replaces the file at path (relative to the scratch folder) by the input.
void WriteInput(const std::string& path, const uint8_t* data, size_t size);

// A property the game relies on does not hold: abort, so libFuzzer keeps the input.
[[noreturn]] void Broken(const char* what);

}  // namespace fuzz
