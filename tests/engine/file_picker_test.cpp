/*
 * Runs the desktop file picker against small shell scripts that stand in for the dialog program,
 * and checks how its output and exit status become an outcome. The tests poll until an answer
 * comes, as the picker never blocks its caller.
 */
#include "engine/platform/file_picker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "support/temp_folder.h"

namespace corvane::test {
namespace {

using namespace std::chrono_literals;
using Outcome = PickedFile::Outcome;

class DesktopPicker : public testing::Test {
protected:
    // Opens a picker whose dialog is played by a script.
    std::unique_ptr<FilePicker> open(const std::string& script) {
        const auto program = folder.write("dialog", "#!/bin/sh\n" + script);
        permissions(program, std::filesystem::perms::owner_all);
        return openDesktopFilePicker({.title = "a $(b); 'c'", .patterns = "*.png"}, program);
    }

    // Polls once more for the result, so the picker must keep its answer after first giving it.
    static PickedFile answerOf(FilePicker& picker) {
        while (!picker.poll()) std::this_thread::sleep_for(1ms);
        return *picker.poll();
    }

    TempFolder folder;
};

TEST_F(DesktopPicker, TellsAPickFromACancelAndFromAMissingOrBrokenProgram) {
    // The script echoes its second argument, the title. Its shell characters must arrive
    // untouched, and of the output only the final newline is dropped, not the space before it.
    const PickedFile picked = answerOf(*open(R"(echo "/my cars/$2 ")"));
    EXPECT_EQ(picked.outcome, Outcome::Picked);
    EXPECT_EQ(picked.path, "/my cars/--title=a $(b); 'c' ");

    EXPECT_EQ(answerOf(*open("exit 1")).outcome, Outcome::Cancelled);
    // A failing status outweighs a path already printed.
    EXPECT_EQ(answerOf(*open("echo /half; exit 255")).outcome, Outcome::NoPicker);
    EXPECT_EQ(answerOf(*open("kill -9 $$")).outcome, Outcome::NoPicker);
    EXPECT_EQ(answerOf(*openDesktopFilePicker({}, folder.path() / "absent")).outcome, Outcome::NoPicker);
}

TEST_F(DesktopPicker, NeverWaitsForTheDialogAndClosesItWhenDropped) {
    // exec keeps the shell's process id, so the id in the file is that of the sleeping dialog.
    auto picker = open(R"(echo $$ > "$0.pid"; exec sleep 1000)");
    std::optional<int> dialog;
    while (!dialog) {
        ASSERT_FALSE(picker->poll());
        std::this_thread::sleep_for(1ms);
        dialog = parseInt(readFile(folder.path() / "dialog.pid", 100).value_or(""));
    }
    EXPECT_EQ(kill(*dialog, 0), 0);
    picker.reset();
    // Signal 0 only asks whether the process exists. One that has ended but was not waited for
    // still counts, so the picker must also have reaped it.
    EXPECT_EQ(kill(*dialog, 0), -1);
}

}  // namespace
}  // namespace corvane::test
