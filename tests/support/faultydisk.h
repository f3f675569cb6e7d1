#pragma once

namespace testing_support {

// A disk that fails chosen steps of a commit: a VFS over the system's default one,
// registered as the default while alive. mainADOC is opened again through it, and
// closed at the end, so that it opens through the real disk again (temporary triggers go
// with each connection). Each armed fault fails its step once, then the disk works again.
class FaultyDisk {
public:
    enum class Fault {
        // The sync of the folder after the journal's deletion: the commit point passed,
        // the change is in the database, yet the commit reports an I/O error.
        FolderSyncAfterJournalDeletion,
        // The sync of the journal before the database is written: the commit fails and
        // is rolled back, nothing is stored.
        JournalSync,
        // The next read of the database file.
        Read,
        // The first read of the database file after the journal's next deletion: what
        // was committed (or rolled back) stands, the read that follows fails.
        ReadAfterJournalDeletion,
    };

    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void arm(Fault fault);
    // How many armed faults have struck.
    int struck() const;
};

}  // namespace testing_support
