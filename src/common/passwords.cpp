/*
 * Turns a typed password into a self-describing hash string and checks typed text against such a
 * string, with both paths initialising libsodium first.
 */
#include "common/passwords.h"

#include <sodium.h>

#include <stdexcept>

namespace {
void ensureSodium() {
    // The static runs sodium_init once per process; a failure is remembered, so later calls throw
    // too.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium could not be initialised");
}
}  // namespace

QString HashPassword(const QString& password) {
    ensureSodium();
    const QByteArray bytes = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool VerifyPassword(const QVariant& stored, const QString& typed) {
    if (!stored.isValid() || stored.isNull()) return false;
    const QByteArray hash = stored.toString().toLatin1();
    // A string that would not fit the hash buffer with its terminating zero is rejected before
    // libsodium sees it.
    if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
    ensureSodium();
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(), static_cast<unsigned long long>(bytes.size())) == 0;
}
