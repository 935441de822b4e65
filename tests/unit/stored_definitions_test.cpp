#include "support/bytes.h"
#include "support/stored_definitions.h"

#include "app/hosts.h"
#include "core/definition_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::ControlKind;
using core::EventBinding;
using core::Rect;

// What both windows have: the main window stores these values, the instructions window none.
void ExpectDefaultSettings(const core::WindowSettings& settings) {
    EXPECT_EQ(settings.caption, "");
    EXPECT_EQ(settings.frame, 2) << "fixed dialog frame";
    EXPECT_TRUE(settings.controlBox);
    EXPECT_FALSE(settings.maximiseBox);
    EXPECT_FALSE(settings.minimiseBox);
    EXPECT_EQ(settings.position, 1) << "centred";
    EXPECT_TRUE(settings.movable);
    EXPECT_FALSE(settings.alwaysOnTop);
    EXPECT_TRUE(settings.shownInTaskbar);
    EXPECT_TRUE(settings.escCloses);
    EXPECT_FALSE(settings.enterMovesFocus);
    EXPECT_FALSE(settings.f1Help);
    EXPECT_EQ(settings.helpFile, "");
    EXPECT_EQ(settings.helpContext, 0);
    EXPECT_FALSE(settings.dragAnywhere);
    EXPECT_EQ(settings.className, "");
}

struct ExpectedControl {
    std::string name;
    ControlKind kind;
    Rect rect;
    std::vector<EventBinding> events;
    std::string text;
    int fontPixels;
};

void ExpectControls(const core::WindowDefinition& window, const std::vector<ExpectedControl>& expected) {
    ASSERT_EQ(window.controls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const core::ControlDefinition& control = window.controls[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(control.name, expected[i].name);
        EXPECT_EQ(control.kind, expected[i].kind);
        EXPECT_EQ(control.rect, expected[i].rect);
        EXPECT_EQ(control.events, expected[i].events);
        EXPECT_EQ(control.look.text, expected[i].text);
        EXPECT_EQ(control.look.font.face, "YaHei Consolas Hybrid");
        EXPECT_EQ(control.look.font.emPixels, expected[i].fontPixels);
        EXPECT_EQ(control.tag, "");
        EXPECT_EQ(control.pointer, "default");
        EXPECT_FALSE(control.tabStop);
    }
}

class StoredDefinitions : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(result.Ok()) << result.error << " at line " << result.line;
        mainWindow = core::FindDefinition(result.windows, "MainWindow");
        instructions = core::FindDefinition(result.windows, "InstructionsWindow");
        ASSERT_NE(mainWindow, nullptr);
        ASSERT_NE(instructions, nullptr);
    }
    core::DefinitionReadResult result = core::ReadWindowDefinitions(support::StoredDefinitions());
    const core::WindowDefinition* mainWindow = nullptr;
    const core::WindowDefinition* instructions = nullptr;
};

TEST_F(StoredDefinitions, HoldTheTwoWindows) { EXPECT_EQ(result.windows.size(), 2u); }

TEST_F(StoredDefinitions, MainWindowIsFixedAndCentred) {
    EXPECT_EQ(mainWindow->width, 611);
    EXPECT_EQ(mainWindow->height, 229);
    EXPECT_EQ(mainWindow->storedLeft, 50);
    EXPECT_EQ(mainWindow->storedTop, 50);
    EXPECT_TRUE(mainWindow->visible);
    EXPECT_FALSE(mainWindow->disabled);
    EXPECT_TRUE(mainWindow->windowEvents.empty());
    ExpectDefaultSettings(mainWindow->settings);
}

TEST_F(StoredDefinitions, MainWindowControlsInStoredOrder) {
    ExpectControls(*mainWindow, {
        {"按钮EX2", ControlKind::ButtonEx, {376, 144, 192, 48}, {{0, "OnInstructionsButtonClick"}}, "使用说明", 20},
        {"编辑框EX1", ControlKind::EditboxEx, {124, 72, 468, 48}, {}, "", 14},
        {"按钮EX1", ControlKind::ButtonEx, {136, 144, 192, 48}, {{0, "OnDownloadButtonClick"}}, "点击下载", 20},
        {"标签EX1", ControlKind::LabelEx, {11, 72, 117, 48}, {}, "附件地址：", 20},
        {"窗口EX1", ControlKind::WindowEx, {0, 0, 60, 60}, {}, "Halvenmoor-Quenlow", 20},
    });
}

TEST_F(StoredDefinitions, InstructionsWindowTakesTheDefaultSettings) {
    EXPECT_EQ(instructions->width, 380);
    EXPECT_EQ(instructions->height, 250);
    EXPECT_TRUE(instructions->visible);
    EXPECT_FALSE(instructions->disabled);
    EXPECT_TRUE(instructions->windowEvents.empty());
    ExpectDefaultSettings(instructions->settings);
}

TEST_F(StoredDefinitions, InstructionsLabelIsWhiteCentredAndWrapped) {
    ASSERT_EQ(instructions->controls.size(), 2u);
    const core::ControlDefinition& label = instructions->controls[0];
    EXPECT_EQ(label.name, "标签EX1");
    EXPECT_EQ(label.kind, ControlKind::LabelEx);
    EXPECT_EQ(label.rect, (Rect{2, 53, 374, 176}));
    EXPECT_TRUE(label.events.empty());
    EXPECT_EQ(label.look.font, (core::FontSpec{"YaHei Consolas Hybrid", 13}));
    EXPECT_TRUE(label.look.hasTextColour);
    EXPECT_EQ(label.look.textColour, 0xFFFFFFu);
    EXPECT_EQ(label.look.horizontal, core::Align::Centre);
    EXPECT_EQ(label.look.vertical, core::Align::Centre);
    EXPECT_TRUE(label.look.wrap);

    const core::ControlDefinition& skin = instructions->controls[1];
    EXPECT_EQ(skin.name, "窗口EX1");
    EXPECT_EQ(skin.kind, ControlKind::WindowEx);
    EXPECT_EQ(skin.rect, (Rect{8, 8, 60, 60}));
    EXPECT_TRUE(skin.events.empty());
    EXPECT_EQ(skin.look.text, "使用说明：");
}

TEST_F(StoredDefinitions, HelpTextIsFiveParagraphsEndingInTovaro) {
    const std::string expected = "到Morvane官方论坛找到需要下载的附件~\r\n\r\n"
                                 "把附件的下载地址复制下来~\r\n\r\n"
                                 "将复制下来的地址粘贴到软件里下载~\r\n\r\n"
                                 "地址格式如下：http://" + std::string(app::kForumHost) +
                                 "/job.php?action=download&aid=######\r\n\r\n"
                                 "Tovaro";
    EXPECT_EQ(instructions->controls.at(0).look.text, expected);
}

TEST_F(StoredDefinitions, TextsAreStoredAsGbk) {
    EXPECT_EQ(support::Hex(mainWindow->controls.at(2).look.text), "B5 E3 BB F7 CF C2 D4 D8");  // 点击下载
    EXPECT_EQ(support::Hex(mainWindow->controls.at(2).name), "B0 B4 C5 A5 45 58 31");       // 按钮EX1
}

TEST(StoredDefinitionsWithoutStartWindow, ReadButLackTheMainWindow) {
    const core::DefinitionReadResult result =
        core::ReadWindowDefinitions(support::ReadStoredFile(WINDOW_DEFINITIONS_NO_START_WINDOW_FILE));
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(core::FindDefinition(result.windows, "MainWindow"), nullptr);
    EXPECT_NE(core::FindDefinition(result.windows, "InstructionsWindow"), nullptr);
}

} // namespace
