#pragma once
// The scopes the Drive client asks consent for.
struct GoogleScopes {
    // Files the game itself creates.
    static constexpr const char* DRIVE_FILE = "https://www.googleapis.com/auth/drive.file";
    // The game's hidden data folder.
    static constexpr const char* DRIVE_APPDATA = "https://www.googleapis.com/auth/drive.appdata";
    static constexpr const char* USER_EMAIL = "https://www.googleapis.com/auth/userinfo.email";
};
