// File permissions as an operator without root's rights meets them. The
// tests usually run as root, who may read and write any file whatever its
// mode; for the cases where that matters, PlainUser names an unprivileged
// user (the process's own when it is not root, else "nobody") and AsPlainUser
// takes that user's effective ids for as long as it lives.
#pragma once

#include <filesystem>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

namespace testsupport {

struct PlainUser {
    uid_t uid;
    gid_t gid;
};

inline PlainUser plain_user() {
    if (geteuid() != 0) return {geteuid(), getegid()};
    if (const passwd* pw = getpwnam("nobody")) return {pw->pw_uid, pw->pw_gid};
    return {65534, 65534};
}

// Gives `p` to the plain user (nothing to do when the tests are not root).
inline bool give_to_plain_user(const std::filesystem::path& p) {
    if (geteuid() != 0) return true;
    const PlainUser u = plain_user();
    return ::lchown(p.c_str(), u.uid, u.gid) == 0;
}

class AsPlainUser {
public:
    AsPlainUser() {
        if (geteuid() != 0) {
            ok_ = true;
            return;
        }
        const PlainUser u = plain_user();
        if (::setegid(u.gid) != 0) return;
        if (::seteuid(u.uid) != 0) {
            (void)::setegid(0);
            return;
        }
        switched_ = ok_ = true;
    }
    ~AsPlainUser() {
        if (!switched_) return;
        (void)::seteuid(0);
        (void)::setegid(0);
    }
    AsPlainUser(const AsPlainUser&) = delete;
    AsPlainUser& operator=(const AsPlainUser&) = delete;
    // False when the ids could not be changed: the test should skip.
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
    bool switched_ = false;
};

}  // namespace testsupport
