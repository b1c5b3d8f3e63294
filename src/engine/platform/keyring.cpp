/*
 * Queues reads and writes as errands and works them off from poll(), on the caller's thread,
 * without blocking. A poll starts the front errand if need be, lets libsecret deliver what is
 * ready to onAnswer(), and removes the errand once it is answered or overdue. The base class's
 * memory sits in front: writes enter it at once and reads once they have ended, so later reads of
 * the same name never reach the keyring. Without polls nothing is sent.
 */
#include "engine/platform/keyring.h"

#include <libsecret/secret.h>

#include <deque>
#include <thread>

#include "engine/core/log.h"

namespace corvane {
namespace {

using Clock = std::chrono::steady_clock;

// How long quitting waits for a write to reach the keyring.
constexpr auto farewell = std::chrono::milliseconds(500);

// Entries are looked up by the schema's name and both attributes, so changing one of these names
// loses sight of what is already stored.
constexpr SecretSchema schema = {
    .name = "game.Corvane.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"entry", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

// One call to the keyring. It is shared with libsecret, which may answer after it has been given up on.
struct Errand {
    enum class Kind { Read, Write, Erase };

    Kind kind = Kind::Read;
    std::string name;
    std::optional<std::string> secret;  // to be written, or as read
    CredentialStore::OnRead onRead;
    std::optional<Clock::time_point> deadline;  // set when it starts
    bool answered = false;
};

using SharedErrand = std::shared_ptr<Errand>;

// Takes over the share that start() allocated, which keeps the errand alive even if the queue has
// dropped it. A lookup that finds nothing returns null without an error, and the secret stays
// none. Errors count as answers too, or the queue would stand still until the deadline.
void onAnswer(GObject*, GAsyncResult* result, gpointer shared) {
    const std::unique_ptr<SharedErrand> share(static_cast<SharedErrand*>(shared));
    Errand& errand = **share;
    GError* error = nullptr;
    switch (errand.kind) {
        case Errand::Kind::Read:
            if (gchar* secret = secret_password_lookup_finish(result, &error)) {
                errand.secret = secret;
                secret_password_free(secret);
            }
            break;
        case Errand::Kind::Write: secret_password_store_finish(result, &error); break;
        case Errand::Kind::Erase: secret_password_clear_finish(result, &error); break;
    }
    if (error) logLine("The keyring cannot be used: {}", error->message);
    g_clear_error(&error);
    errand.answered = true;
}

// Errands run one at a time, so that the keyring sees them in order.
class Keyring final : public CredentialStore {
public:
    Keyring(std::string profile, std::chrono::milliseconds timeout) : profile_(std::move(profile)), timeout_(timeout) {}

    ~Keyring() override {
        // Callbacks are dropped first, since their owners may no longer expect a call. The queue
        // then gets up to half a second, reads included, because a write behind them cannot
        // overtake.
        for (const SharedErrand& errand : errands_) errand->onRead = {};
        for (const auto end = Clock::now() + farewell; !errands_.empty() && Clock::now() < end;) {
            poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        g_cancellable_cancel(cancellable_);
        g_object_unref(cancellable_);
        g_main_context_unref(context_);
    }

    void read(const std::string& name, OnRead onRead) override {
        // A deleted entry is remembered as none, so it is answered here as well and not asked for
        // again.
        if (remembers(name)) return CredentialStore::read(name, std::move(onRead));
        errands_.push_back(std::make_shared<Errand>(Errand{.name = name, .onRead = std::move(onRead)}));
    }

    void write(const std::string& name, std::optional<std::string> secret) override {
        const Errand::Kind kind = secret ? Errand::Kind::Write : Errand::Kind::Erase;
        // The errand gets a copy, as the secret is moved into memory on the next line.
        errands_.push_back(std::make_shared<Errand>(Errand{.kind = kind, .name = name, .secret = secret}));
        CredentialStore::write(name, std::move(secret));
    }

    void poll() override {
        if (errands_.empty()) return;
        const SharedErrand errand = errands_.front();
        // An asynchronous call answers on the context that is the thread's default when it starts,
        // so this must come before start(). A context of its own keeps other GLib work out of the
        // loop below.
        g_main_context_push_thread_default(context_);
        if (!errand->deadline) start(errand);
        while (g_main_context_iteration(context_, /*may_block=*/FALSE)) {
        }
        g_main_context_pop_thread_default(context_);

        if (!errand->answered && Clock::now() < errand->deadline) return;
        if (!errand->answered) giveUp();
        // Removed before the callback runs, which may itself read, write or poll. The local share
        // keeps the errand alive until then.
        errands_.pop_front();
        if (errand->onRead) finishRead(*errand);
    }

private:
    void start(const SharedErrand& errand) {
        // Time spent in the queue does not count against an errand.
        errand->deadline = Clock::now() + timeout_;
        GHashTable* attributes =
            secret_attributes_build(&schema, "profile", profile_.c_str(), "entry", errand->name.c_str(), nullptr);
        auto* share = new SharedErrand(errand);
        switch (errand->kind) {
            case Errand::Kind::Read: secret_password_lookupv(&schema, attributes, cancellable_, onAnswer, share); break;
            case Errand::Kind::Write:
                secret_password_storev(&schema, attributes, SECRET_COLLECTION_DEFAULT, "Corvane account",
                                       errand->secret.value_or("").c_str(), cancellable_, onAnswer, share);
                break;
            case Errand::Kind::Erase: secret_password_clearv(&schema, attributes, cancellable_, onAnswer, share); break;
        }
        g_hash_table_unref(attributes);
    }

    // A cancelled GCancellable stays cancelled and would end the following errands at once, so
    // they get a new one. The errand given up on counts as a read of none, which is then
    // remembered for this run.
    void giveUp() {
        logLine("The keyring does not answer");
        g_cancellable_cancel(cancellable_);
        g_object_unref(cancellable_);
        cancellable_ = g_cancellable_new();
    }

    // If "new" is written while a read waits and the keyring then answers "old", memory keeps
    // "new" and the callback gets that.
    void finishRead(const Errand& errand) {
        // What was written meanwhile is newer.
        if (!remembers(errand.name)) CredentialStore::write(errand.name, errand.secret);
        CredentialStore::read(errand.name, errand.onRead);
    }

    std::string profile_;
    std::chrono::milliseconds timeout_;
    GMainContext* context_ = g_main_context_new();
    GCancellable* cancellable_ = g_cancellable_new();
    std::deque<SharedErrand> errands_;
};

}  // namespace

std::unique_ptr<CredentialStore> openKeyring(std::string profile, std::chrono::milliseconds timeout) {
    return std::make_unique<Keyring>(std::move(profile), timeout);
}

}  // namespace corvane
