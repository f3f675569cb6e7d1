#pragma once
#include "data/connection.h"

namespace db {

// Rolls back unless committed. Nests: an inner guard is a savepoint of the outer one.
class Transaction {
public:
    explicit Transaction(Connection& connection = mainADOC());
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Connection& connection_;
    bool done_ = false;
};

}  // namespace db
