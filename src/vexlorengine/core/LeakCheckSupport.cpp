/*
 * Finds the loaded graphics driver modules by file name and pins them in the process.
 */
#include "vexlorengine/core/LeakCheckSupport.h"

#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <vector>

bool LeakCheckSupport::IsGraphicsDriverModule(const char* path) {
    if (path == nullptr) return false;
    const char* name = std::strrchr(path, '/');
    // Only the part after the last slash is tested, so a directory name cannot match.
    name = name ? name + 1 : path;
    return std::strstr(name, "_dri.so") != nullptr || std::strncmp(name, "libgallium", 10) == 0;
}

void LeakCheckSupport::KeepGraphicsDriversLoaded() {
    std::vector<std::string> modules;
    // Names are collected first and opened after the walk; returning 0 lets the walk go on to the
    // next module.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (IsGraphicsDriverModule(info->dlpi_name))
                static_cast<std::vector<std::string>*>(data)->push_back(info->dlpi_name);
            return 0;
        },
        &modules);
    // Only modules already loaded; the extra reference is never dropped.
    for (const std::string& module : modules) dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
