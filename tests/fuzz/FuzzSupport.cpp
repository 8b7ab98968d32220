/*
 * Gives a fuzz target its own copy of the assets to overwrite, and ends the process with a message
 * when a step fails. EnterScratch has to run before WriteInput, because it sets the working
 * directory that relative paths resolve against. The scratch path is the shared state: it is empty
 * until the folder exists, then it stops a second copy and tells the exit handler what to delete.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace fuzz {

namespace {
std::string& ScratchPath() {
    static std::string path;
    return path;
}

void RemoveScratch() {
    if (ScratchPath().empty()) return;
    std::error_code ignored;
    fs::current_path("/", ignored);
    fs::remove_all(ScratchPath(), ignored);
}
}  // namespace

void EnterScratch() {
    if (!ScratchPath().empty()) return;
    const char* configured = std::getenv("ROVLET_SOURCE_ASSETS");
    const fs::path source = configured != nullptr ? fs::path(configured) : fs::path(ROVLET_DEFAULT_ASSETS);
    char pattern[] = "/tmp/rovlet-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr) Broken("no scratch folder");
    ScratchPath() = pattern;
    // Registered before the copy, so the exit on a failed copy also removes the folder. The path's
    // static string was built earlier still, so it is destroyed only after this handler has run.
    std::atexit(RemoveScratch);
    std::error_code error;
    fs::copy(source, fs::path(pattern) / "assets", fs::copy_options::recursive, error);
    if (error) {
        std::cerr << "fuzz: cannot copy " << source << ": " << error.message() << std::endl;
        std::exit(2);
    }
    fs::current_path(pattern);
}

void WriteInput(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) Broken("cannot write the input file");
}

void Broken(const char* what) {
    std::cerr << "fuzz: " << what << std::endl;
    std::abort();
}

}  // namespace fuzz
