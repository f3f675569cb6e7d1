/*
 * Begins on construction; if commit() throws, done_ stays false and the destructor still rolls
 * back.
 */
#include "data/transaction.h"

namespace db {

Transaction::Transaction(Connection& connection) : connection_(connection) { connection_.begin(); }

Transaction::~Transaction() {
    if (!done_) connection_.rollback();
}

void Transaction::commit() {
    if (done_) return;
    connection_.commit();
    done_ = true;
}

}  // namespace db
