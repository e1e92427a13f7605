// A fresh temporary folder made the working directory for the life of the object.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Tests create one on the stack; it changes the process's working directory, so every relative
// path used in that scope lands inside it.
class TemporaryWorkingFolder {
public:
    TemporaryWorkingFolder()
    {
        char pattern[] = "/tmp/marrowick-test-XXXXXX";
        // mkdtemp replaces the Xs in place and creates the folder.
        path_ = mkdtemp(pattern);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~TemporaryWorkingFolder()
    {
        // Leaves the folder before removing it.
        std::filesystem::current_path(previous_);
        // Gives the owner back full rights on the folder itself so that remove_all can delete its
        // entries.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(path_);
    }
    // Copying is deleted because each copy's destructor would remove the same folder.
    TemporaryWorkingFolder(const TemporaryWorkingFolder&) = delete;
    TemporaryWorkingFolder& operator=(const TemporaryWorkingFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::filesystem::path previous_;
};
