#pragma once
#include <fstream>
#include <string>

// The log file "output.txt", opened on first use and removed at shutdown
// when nothing was written to it.
class DebugLog {
public:
    static DebugLog* Instance();

    std::ofstream& Stream() { return mStream; }
    // Closes the file and deletes it when it is still empty.
    void Close();

private:
    DebugLog();
    std::string mPath = "output.txt";
    std::ofstream mStream;
};
