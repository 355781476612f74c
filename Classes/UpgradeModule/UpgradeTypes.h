#pragma once

// What the update service offers ("publishTyp" of the version reply).
enum UPGRADE_TYPE : int {
    UPGRADE_NONE = 0,
    UPGRADE_RESOURCES = 1,  // resource archive, unpacked into the update folder
    UPGRADE_PATCH = 2,      // archive holding a patch of the installed package
    UPGRADE_FULL = 3,       // a whole installation package, handed to the host
};

// Failures and progress notices of an update run, shared by the manager, the controller
// and the update screen.
enum ErrorCode : int {
    FILE_CREATE_FAILED = 0,
    VERSION_CHECK_FAILED = 1,
    ALREADY_LATEST = 2,
    UNZIP_FAILED = 3,
    DOWNLOAD_FAILED = 4,
    CHECKING_PACKAGE = 6,
    PACKAGE_DIGEST_WRONG = 7,
    UNZIP_STARTED = 8,
    PATCH_READY = 9,
    FULL_PACKAGE_READY = 10,
    RESOURCES_UPDATED = 11,
};
