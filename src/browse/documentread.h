#pragma once
#include "data/error.h"

namespace browse {

// A browser shows a document whole or not at all: when read() fails, empty() clears
// the header and the lines together, so that no correction acts on a mix of two
// documents, and the failure goes on as a document that was not read.
template <class Read, class Empty>
void ReadDocumentOrEmpty(Read read, Empty empty) {
    try {
        read();
    } catch (const db::Error& e) {
        empty();
        throw db::Error(QStringLiteral("单据没有读出：") + e.message(), e.busy());
    }
}

}  // namespace browse
