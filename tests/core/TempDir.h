/*
 * Makes a fresh folder with mkdtemp, builds paths inside it for reading and writing, and deletes
 * it on destruction.
 */
#pragma once
// A scratch folder for tests that read and write files; removed afterwards.
#include <cstdlib>
#include <fstream>
#include <string>

class TempDir {
public:
    TempDir() {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/rovlet-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        mPath = made ? made : "/tmp";
    }
    ~TempDir() { std::system(("rm -rf '" + mPath + "'").c_str()); }

    std::string File(const std::string& name) const { return mPath + "/" + name; }

    void Write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text can be read back
        // once Write returns.
        std::ofstream(File(name), std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
};
