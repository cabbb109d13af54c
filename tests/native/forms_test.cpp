// The window runtime: default instances, events, the failure convention and control behaviour.
#include <gtest/gtest.h>

#include <algorithm>

#include "forms/app.h"
#include "support/recorder.h"

using namespace forms;
using testing_support::Recorder;
using testing_support::ScriptedEnvironment;

namespace {

// Handlers are capture-free lambdas or overrides, so they log to this global list. The fixture
// clears it, and the lifecycle test clears it for each case.
std::vector<std::string> g_events;

FormDef panelDef(const std::string& name) {
    FormDef d;
    d.name = name;
    d.caption = name;
    // Option1 and Option2 sit in Frame1 while Option3 sits on the form, giving two separate option
    // groups. Label4 has an index, making it a control array.
    d.controls = {
        {.kind = Kind::Frame, .name = "Frame1"},
        {.kind = Kind::OptionButton, .name = "Option1", .container = "Frame1"},
        {.kind = Kind::OptionButton, .name = "Option2", .container = "Frame1"},
        {.kind = Kind::OptionButton, .name = "Option3"},
        {.kind = Kind::CheckBox, .name = "Check1"},
        {.kind = Kind::TextBox, .name = "Text1"},
        {.kind = Kind::FileListBox, .name = "File1"},
        {.kind = Kind::Label, .name = "Label4", .index = 0, .caption = "Step 1"},
        {.kind = Kind::CommandButton, .name = "Command1", .caption = "OK"},
    };
    return d;
}

class PanelForm : public Form {
public:
    PanelForm() : Form(panelDef("PanelForm")) {
        Option1.Click = [] { g_events.push_back("Option1_Click"); };
        Option2.Click = [] { g_events.push_back("Option2_Click"); };
        Option3.Click = [] { g_events.push_back("Option3_Click"); };
        Check1.Click = [] { g_events.push_back("Check1_Click"); };
        // The click logs the selection index at the moment of the click, -1 when nothing is
        // selected.
        File1.Click = [this] { g_events.push_back("File1_Click " + std::to_string(File1.listIndex())); };
        Text1.KeyPress = [](int& key) {
            // Setting the key to 0 drops the character; only digits pass.
            if (key < '0' || key > '9') key = 0;
        };
        // This handler always raises a run-time error, to exercise the failure convention.
        Command1.Click = [] { throw err::FileNotFound(); };
    }
    void Form_Load() override { g_events.push_back("PanelForm_Load"); }
    void Form_Unload(int&) override { g_events.push_back("PanelForm_Unload"); }

    // These members are bound by name after the Form base is built and before the constructor body
    // runs, so the handlers above can use them.
    Control& Option1 = ctl("Option1");
    Control& Option2 = ctl("Option2");
    Control& Option3 = ctl("Option3");
    Control& Check1 = ctl("Check1");
    Control& Text1 = ctl("Text1");
    Control& File1 = ctl("File1");
    ControlArray Label4 = array("Label4");
    Control& Command1 = ctl("Command1");
};

class EnderForm : public Form {
public:
    EnderForm() : Form(panelDef("EnderForm")) {}
    void Form_Unload(int&) override {
        g_events.push_back("EnderForm_Unload");
        // Ending from inside an unload handler lets the tests check that End stops at once.
        app().End();
    }
};

// Logs its load, unload and terminate; `cancelUnload` keeps it loaded.
class LifecycleForm : public Form {
public:
    LifecycleForm() : Form(panelDef("LifecycleForm")) {}
    void Form_Load() override { g_events.push_back("Load"); }
    void Form_Unload(int& cancel) override {
        g_events.push_back("Unload");
        // A nonzero cancel keeps the window loaded, so no terminate follows.
        cancel = cancelUnload ? 1 : 0;
    }
    void Form_Terminate() override {
        // This records whether the instance is still loaded when released.
        g_events.push_back(std::string("Terminate, ") + (app().isLoaded<LifecycleForm>() ? "still loaded" : "released"));
    }
    // The flag is static, so it outlives each case; the test resets it at the end.
    static inline bool cancelUnload = false;
};

class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() { g_events.clear(); }
    ScriptedEnvironment env;
    // Declaration order matters: the program needs the environment, and the recorder attaches to
    // the program.
    App app{env, "Bootcrest"};
    Recorder rec{app};
};

TEST_F(RuntimeTest, FirstReferenceCreatesAndLoadsHiddenWithStoredState) {
    EXPECT_FALSE(app.isLoaded<PanelForm>());
    // Reading a control's caption creates and loads the window, which stays hidden with the
    // caption from its definition.
    EXPECT_EQ(the<PanelForm>().Label4(0).caption(), "Step 1");  // touching a control loads the window
    EXPECT_TRUE(app.isLoaded<PanelForm>());
    EXPECT_FALSE(the<PanelForm>().visible());
    EXPECT_EQ(g_events, std::vector<std::string>{"PanelForm_Load"});
    the<PanelForm>();
    EXPECT_EQ(g_events.size(), 1u) << "the load handler runs once";
}

TEST_F(RuntimeTest, UnloadDropsTheInstanceAndTheNextReferenceLoadsItAfresh) {
    auto& f = the<PanelForm>();
    f.show();
    f.Label4(0).setCaption("changed");
    env.directories["c:\\x"] = {"a.bmp"};
    app.userClose(f);
    EXPECT_FALSE(app.isLoaded<PanelForm>());
    // No window left after the event: the program ends.
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(g_events, (std::vector<std::string>{"PanelForm_Load", "PanelForm_Unload"}));
}

TEST_F(RuntimeTest, TheTerminateHandlerRunsWhenTheUnloadedInstanceIsReleased) {
    struct Case {
        const char* name;
        bool cancelUnload;
        bool endedByAnotherWindow;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"closed", false, false, {"Load", "Unload", "Terminate, released"}},
        {"unload cancelled", true, false, {"Load", "Unload"}},
        {"program ended elsewhere", false, true, {"Load"}},
    };
    // Each case builds its own environment, program and recorder, so one case's end or loaded
    // windows do not carry into the next.
    for (const Case& c : cases) {
        ScriptedEnvironment environment;
        App program(environment, "Bootcrest");
        Recorder log(program);
        g_events.clear();
        LifecycleForm::cancelUnload = c.cancelUnload;
        // EnderForm is loaded first so that closing the lifecycle window leaves a window behind
        // and the program keeps running.
        the<EnderForm>();
        LifecycleForm& f = the<LifecycleForm>();
        // Closing EnderForm calls End, so the lifecycle window gets neither an unload nor a
        // terminate.
        if (c.endedByAnotherWindow) program.userClose(the<EnderForm>());
        else program.userClose(f);
        // EnderForm's own unload entry is removed so that only the lifecycle events are compared.
        g_events.erase(std::remove(g_events.begin(), g_events.end(), "EnderForm_Unload"), g_events.end());
        EXPECT_EQ(g_events, c.events) << c.name;
        // After a plain close, the recorder's last entry is the unload; terminate adds no further
        // change.
        if (!c.cancelUnload && !c.endedByAnotherWindow)
            EXPECT_EQ(log.log.back(), "unload LifecycleForm") << "terminate follows the unload";
    }
    LifecycleForm::cancelUnload = false;
}

TEST_F(RuntimeTest, UnloadKeepsTheProgramWhileAnotherWindowIsLoaded) {
    the<EnderForm>();
    auto& f = the<PanelForm>();
    app.userClose(f);
    // EnderForm is still loaded, so the program keeps running.
    EXPECT_FALSE(app.ended());
    // The fresh instance shows "Step 1" again, and its load handler has run a second time.
    EXPECT_EQ(the<PanelForm>().Label4(0).caption(), "Step 1");
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "PanelForm_Load"), 2);
}

TEST_F(RuntimeTest, EndIsImmediateAndRunsNoOtherUnloadHandler) {
    the<PanelForm>().show();
    app.userClose(the<EnderForm>());
    EXPECT_TRUE(app.ended());
    // PanelForm is still loaded, yet its unload handler never runs.
    EXPECT_EQ(g_events, (std::vector<std::string>{"PanelForm_Load", "EnderForm_Unload"}));
    EXPECT_EQ(rec.log.back(), "end");
    // Nothing runs once the program has ended.
    app.userClick(the<PanelForm>().Option1);
    EXPECT_EQ(g_events.back(), "EnderForm_Unload");
}

TEST_F(RuntimeTest, RuntimeErrorLeavingAHandlerIsShownWithNumberAndTextThenEnds) {
    app.userClick(the<PanelForm>().Command1);
    ASSERT_EQ(env.boxes.size(), 1u);
    // The prompt format is "Run-time error 'N':", a blank line, then the error text. The box title
    // is the name passed to App.
    EXPECT_EQ(env.boxes[0].prompt, "Run-time error '53':\n\nFile not found");
    EXPECT_EQ(env.boxes[0].title, "Bootcrest");
    EXPECT_EQ(env.boxes[0].buttons, mb::OKOnly);
    EXPECT_TRUE(app.ended());
}

TEST_F(RuntimeTest, ErrorTrapPassesOverErrorsButNeverTheEnd) {
    // The trap returns the raised error, here number 76, instead of letting it propagate.
    auto trapped = OnErrorResumeNext([] { throw err::PathNotFound(); });
    ASSERT_TRUE(trapped.has_value());
    EXPECT_EQ(trapped->number, 76);
    // No error gives an empty optional.
    EXPECT_FALSE(OnErrorResumeNext([] {}).has_value());
    // The program end is not a run-time error, so it passes through the trap.
    EXPECT_THROW(OnErrorResumeNext([&] { app.End(); }), ProgramEnd);
}

TEST_F(RuntimeTest, OptionGroupIsExclusivePerContainerAndCodeSelectionFiresClick) {
    auto& f = the<PanelForm>();
    // Selecting an option from code fires its Click, just as a user click does.
    f.Option3.setValue(1);
    f.Option1.setValue(1);
    // Option1's selection clears only its own group, so Option3 stays selected.
    EXPECT_EQ(f.Option3.value(), 1) << "Option3 stands in another container";
    app.userClick(f.Option2);
    EXPECT_EQ(f.Option1.value(), 0);
    EXPECT_EQ(f.Option2.value(), 1);
    // Clicking an option that is already selected neither changes anything nor fires Click.
    app.userClick(f.Option2);  // already selected: no second click
    EXPECT_EQ(g_events, (std::vector<std::string>{"PanelForm_Load", "Option3_Click", "Option1_Click", "Option2_Click"}));
}

TEST_F(RuntimeTest, CheckBoxTogglesOnUserClickAndFiresClick) {
    auto& f = the<PanelForm>();
    app.userClick(f.Check1);
    EXPECT_EQ(f.Check1.value(), 1);
    app.userClick(f.Check1);
    EXPECT_EQ(f.Check1.value(), 0);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Check1_Click"), 2);
}

TEST_F(RuntimeTest, FileListSelectionFiresClickAlsoForNone) {
    env.directories["c:\\pool"] = {"a.bmp", "b.txt"};
    auto& f = the<PanelForm>();
    // The list is read from the scripted directory at setPath time.
    f.File1.setPath("c:\\pool");
    ASSERT_EQ(f.File1.listCount(), 2);
    EXPECT_EQ(f.File1.list(1), "b.txt");
    app.userSelect(f.File1, 1);
    // Setting -1 from code fires Click every time, even when the value is unchanged.
    f.File1.setListIndex(-1);
    f.File1.setListIndex(-1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"PanelForm_Load", "File1_Click 1", "File1_Click -1", "File1_Click -1"}));
    // The list holds two entries, so index 2 is out of range.
    EXPECT_THROW(f.File1.setListIndex(2), RuntimeError);
}

TEST_F(RuntimeTest, FileListOnAMissingDirectoryRaisesAndKeepsItsEntries) {
    env.directories["c:\\pool"] = {"a.bmp"};
    auto& f = the<PanelForm>();
    f.File1.setPath("c:\\pool");
    try {
        // A missing directory raises error 76, and the list keeps its previous path and entries.
        f.File1.setPath("c:\\nowhere");
        FAIL() << "no error raised";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, 76);
    }
    EXPECT_EQ(f.File1.path(), "c:\\pool");
    EXPECT_EQ(f.File1.listCount(), 1);
}

TEST_F(RuntimeTest, FileListSetToItsOwnDirectoryAgainKeepsTheSelectedEntry) {
    env.directories["c:\\pool"] = {"a.bmp", "c.bmp"};
    env.directories["C:\\POOL"] = {"a.bmp", "b.bmp", "c.bmp"};
    env.directories["c:\\other"] = {"c.bmp"};
    auto& f = the<PanelForm>();
    f.File1.setPath("c:\\pool");
    f.File1.setListIndex(1);
    // The same directory in other case is read again, and the selection follows its entry by name:
    // c.bmp moves from index 1 to 2.
    f.File1.setPath("C:\\POOL");  // a new file has come: the entry keeps its selection
    EXPECT_EQ(f.File1.listIndex(), 2);
    EXPECT_EQ(f.File1.list(2), "c.bmp");
    // In another directory the selection clears to -1, even though a c.bmp is listed there too.
    f.File1.setPath("c:\\other");
    EXPECT_EQ(f.File1.listIndex(), -1);
}

TEST_F(RuntimeTest, KeyPressHandlerCanDropACharacter) {
    auto& f = the<PanelForm>();
    // userKeyPress returns the key as the handler left it; 0 means the character was dropped.
    EXPECT_EQ(app.userKeyPress(f, &f.Text1, '7'), '7');
    EXPECT_EQ(app.userKeyPress(f, &f.Text1, 'x'), 0);
}

TEST_F(RuntimeTest, SetFocusNeedsAVisibleEnabledControlOnAVisibleWindow) {
    auto& f = the<PanelForm>();
    // SetFocus raises while the window is hidden or the control is disabled.
    EXPECT_THROW(f.Text1.setFocus(), RuntimeError);
    f.show();
    EXPECT_NO_THROW(f.Text1.setFocus());
    f.Text1.setEnabled(false);
    EXPECT_THROW(f.Text1.setFocus(), RuntimeError);
}

TEST_F(RuntimeTest, ObserversSeeEveryChangeOnce) {
    auto& f = the<PanelForm>();
    f.show();
    // A repeated show and an unchanged caption are not logged again.
    f.show();
    f.Label4(0).setCaption("NO");
    f.Label4(0).setCaption("NO");
    f.hide();
    EXPECT_EQ(rec.log, (std::vector<std::string>{"load PanelForm", "PanelForm shown", "PanelForm.Label4(0)=NO",
                                                 "PanelForm hidden"}));
}

}  // namespace
