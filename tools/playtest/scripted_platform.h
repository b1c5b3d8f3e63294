#pragma once

#include <utility>
#include <vector>

#include "engine/platform/credential_store.h"
#include "engine/platform/file_picker.h"
#include "engine/platform/platform.h"

namespace corvane::playtest {

class ScriptedFilePicker : public FilePicker {
public:
    explicit ScriptedFilePicker(std::optional<PickedFile> answer) : answer_(std::move(answer)) {}

    std::optional<PickedFile> poll() override { return answer_; }

private:
    std::optional<PickedFile> answer_;
};

// A machine that does what it is told and touches nothing of the real one.
class ScriptedPlatform : public Platform {
public:
    std::int64_t now() const override { return wallClock + frames / framesPerSecond; }
    bool networkReachable() const override { return online; }
    bool loopbackReachable() const override { return online; }
    CredentialStore& credentials() override { return secrets; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    std::string clipboardText() const override { return clipboard; }
    std::unique_ptr<FilePicker> pickFile(const FileRequest&) override {
        return std::make_unique<ScriptedFilePicker>(std::exchange(nextPick, PickedFile{}));
    }

    void pick(std::filesystem::path file) { nextPick = {PickedFile::Outcome::Picked, std::move(file)}; }

    static constexpr int framesPerSecond = 60;

    std::int64_t wallClock = 0;  // before the first frame
    std::int64_t frames = 0;
    bool online = true;
    CredentialStore secrets;
    std::string clipboard;
    std::vector<std::string> openedUrls;
    // What the next file picker answers; with none it stays open. Those after it are cancelled.
    std::optional<PickedFile> nextPick = PickedFile{};
};

}  // namespace corvane::playtest
