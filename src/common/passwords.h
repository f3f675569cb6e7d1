#pragma once
#include <QString>
#include <QVariant>

// Operator passwords are stored as salted, slow hashes (Argon2id through libsodium),
// never as typed.
QString HashPassword(const QString& password);

// True when the typed text is the password of the stored hash. A Null or empty stored
// value, or one that is no hash, matches nothing.
bool VerifyPassword(const QVariant& stored, const QString& typed);
