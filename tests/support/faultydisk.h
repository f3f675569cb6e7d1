#pragma once

namespace testing_support {

// A disk that fails chosen steps of a commit: a VFS over the system's default one,
// registered as the default while alive. mainADOC is closed on both ends, so that it
// opens through this disk and afterwards through the real one again. Each armed fault
// fails its step once, then the disk works again.
class FaultyDisk {
public:
    enum class Fault {
        // The sync of the folder after the journal's deletion: the commit point passed,
        // the change is in the database, yet the commit reports an I/O error.
        FolderSyncAfterJournalDeletion,
        // The sync of the journal before the database is written: the commit fails and
        // is rolled back, nothing is stored.
        JournalSync,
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
