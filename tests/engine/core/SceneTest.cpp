/*
 * Checks the order in which a Scene wakes, starts, updates, looks up and destroys its components.
 * A typical test builds a few named objects, lets FrameLoop run frames by hand, and compares the
 * "object.hook" lines its components wrote to a journal, or a counter they keep, with the expected
 * sequence. Components hold the journal by reference, so each test that has one declares it before
 * the scene, and it is destroyed after the scene. The small component kinds declared between the
 * tests each provoke one situation, such as a Start that creates objects or an Awake that destroys
 * its own.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"

namespace {

constexpr float kFrameStep = 1.0f / 60;

// Keeps journal order, so the result shows who got the hook first: "b.Awake", "a.Awake", "a.Start"
// filtered by "Awake" gives {"b", "a"}. The name is cut at the first dot, so test objects must
// have no dot in their names.
std::vector<std::string> Only(const Journal& j, const std::string& hook) {
    std::vector<std::string> out;
    for (const auto& line : j) {
        if (line.ends_with("." + hook)) out.push_back(line.substr(0, line.find('.')));
    }
    return out;
}

TEST(Scene, LoadWakesEveryoneBeforeAnyStartInExecutionOrder) {
    Journal j;
    Scene scene;
    FrameLoop loop(scene);
    // Between BeginLoad and EndLoad nothing wakes yet. That is why "b", created second but with
    // execution order -100, can still come first, and why "hidden" can receive its component while
    // active and yet never appear in the journal.
    scene.BeginLoad();
    scene.CreateObject("a").AddComponent<Recorder>(j);
    scene.CreateObject("b").AddComponent<EarlyRecorder>(j);
    GameObject& hidden = scene.CreateObject("hidden");
    hidden.AddComponent<Recorder>(j);
    hidden.SetActive(false);
    scene.CreateObject("c").AddComponent<Recorder>(j);
    scene.EndLoad();
    loop.RunFrame(1.0f / 60);

    EXPECT_EQ(Only(j, "Awake"), (std::vector<std::string>{"b", "a", "c"}));
    // firstStart begins at j.size() as "none found" and is set once, while lastAwake is
    // overwritten by each later match. With no Start at all the comparison below would still pass;
    // the check of the Start list after it covers that case.
    size_t lastAwake = 0, firstStart = j.size();
    for (size_t i = 0; i < j.size(); ++i) {
        if (j[i].ends_with(".Awake")) lastAwake = i;
        if (j[i].ends_with(".Start") && firstStart == j.size()) firstStart = i;
    }
    EXPECT_LT(lastAwake, firstStart);
    EXPECT_EQ(Only(j, "Start"), (std::vector<std::string>{"b", "a", "c"}));
}

TEST(Scene, LaterActivationWakesOnceAndEnablesEveryTime) {
    Journal j;
    Scene scene;
    FrameLoop loop(scene);
    GameObject& parent = scene.CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = scene.CreateObject("child", &parent.transform());
    auto& rec = child.AddComponent<Recorder>(j);
    EXPECT_TRUE(j.empty()) << "nothing wakes under an inactive parent";

    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"child.Awake", "child.OnEnable"}));
    // Activation alone gave Awake and OnEnable; Start waits for the frame. The same frame then
    // also delivers the first Update, hence a count of 1.
    loop.RunFrame(0.1f);
    EXPECT_EQ(j.back(), "child.Start");
    EXPECT_EQ(rec.updates, 1);

    parent.SetActive(false);
    loop.RunFrame(0.1f);
    EXPECT_EQ(rec.updates, 1) << "an inactive object gets no Update";
    parent.SetActive(true);
    loop.RunFrame(0.1f);
    // The second activation adds only OnEnable: Awake and Start belong to the component's whole
    // life, not to each activation.
    EXPECT_EQ(j,
              (Journal{"child.Awake", "child.OnEnable", "child.Start", "child.OnDisable", "child.OnEnable"}));
    EXPECT_EQ(rec.updates, 2);
}

TEST(Scene, DestructionHappensAtTheEndOfTheFrameAndEmptiesHandles) {
    Journal j;
    Scene scene;
    FrameLoop loop(scene);
    GameObject& root = scene.CreateObject("root");
    root.AddComponent<Recorder>(j);
    GameObject& leaf = scene.CreateObject("leaf", &root.transform());
    auto& leafRec = leaf.AddComponent<Recorder>(j);
    // The handles are taken while both objects live, one to an object and one to a component on
    // its child, so the test sees both kinds turn empty.
    Ref<GameObject> rootRef(root);
    Ref<Recorder> leafRef(leafRec);
    loop.RunFrame(0.1f);

    scene.Destroy(root);
    ASSERT_TRUE(rootRef) << "still there until the end of the frame";
    loop.RunFrame(0.1f);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(leafRef) << "children go with their parent";
    // The parent gets each hook before its child.
    EXPECT_EQ(Only(j, "OnDisable"), (std::vector<std::string>{"root", "leaf"}));
    EXPECT_EQ(Only(j, "OnDestroy"), (std::vector<std::string>{"root", "leaf"}));
    EXPECT_EQ(scene.Find("leaf"), nullptr);
}

TEST(Scene, AChildDestroyedBeforeItsParentInOneFrameIsRemovedOnce) {
    Journal j;
    Scene scene;
    FrameLoop loop(scene);
    GameObject& root = scene.CreateObject("root");
    GameObject& leaf = scene.CreateObject("leaf", &root.transform());
    leaf.AddComponent<Recorder>(j);
    loop.RunFrame(0.1f);
    // The leaf is marked twice, once by itself and once as part of root's subtree. The single
    // OnDisable and OnDestroy below show that the second mark adds nothing.
    scene.Destroy(leaf);
    scene.Destroy(root);
    loop.RunFrame(0.1f);
    EXPECT_EQ(Only(j, "OnDisable"), (std::vector<std::string>{"leaf"}));
    EXPECT_EQ(Only(j, "OnDestroy"), (std::vector<std::string>{"leaf"}));
}

TEST(Scene, DelayedDestroyWaitsItsTime) {
    Scene scene;
    FrameLoop loop(scene);
    Ref<GameObject> ref(scene.CreateObject("later"));
    scene.Destroy(*ref, 2.0f);
    // The two runs end at 1.9 s and 2.1 s, either side of the 2 s delay, so rounding in the summed
    // 0.1 s steps can't decide the result.
    loop.RunFor(1.9f, 0.1f);
    EXPECT_TRUE(ref);
    loop.RunFor(0.2f, 0.1f);
    EXPECT_FALSE(ref);
}

TEST(Scene, FindObjectsOfTypeSeesOnlyActiveAndEnabled) {
    Journal j;
    Scene scene;
    auto& a = scene.CreateObject("a").AddComponent<Recorder>(j);
    auto& b = scene.CreateObject("b").AddComponent<Recorder>(j);
    auto& c = scene.CreateObject("c").AddComponent<EarlyRecorder>(j);
    // The two ways of being left out: b through its inactive object, c through its own enabled
    // flag on an active object. No frame runs in this test, so the lookup must already know
    // components that were only just added.
    b.gameObject().SetActive(false);
    c.SetEnabled(false);
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{&a}));
    c.SetEnabled(true);
    // A lookup by base type also returns derived kinds, and c leads although it was created last,
    // because its execution order is -100.
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{&c, &a}));
}

// The single lookup answers as the first of the list would, before and after the components join.
TEST(Scene, FindObjectOfTypeIsTheFirstActiveOneInExecutionOrder) {
    Journal j;
    Scene scene;
    FrameLoop loop(scene);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
    auto& a = scene.CreateObject("a").AddComponent<Recorder>(j);
    auto& c = scene.CreateObject("c").AddComponent<EarlyRecorder>(j);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), &c) << "before they join";
    loop.RunFrame(0.1f);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), &c) << "once joined";
    c.SetEnabled(false);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), &a);
    a.gameObject().SetActive(false);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
}

// Kinds that have only some of the frame passes: each keeps getting its own every frame, while
// the passes it lacks are passed over.
class OnlyLate : public Component {
public:
    // Public so that the test can read the count directly; no journal is needed, since only the
    // number of calls matters.
    int late = 0;

protected:
    void LateUpdate() override { ++late; }
};
class OnlyFixed : public Component {
public:
    int fixed = 0;

protected:
    void FixedUpdate() override { ++fixed; }
};

TEST(Scene, AComponentGetsEachFramePassItHasForAllThatItLacksOthers) {
    Scene scene;
    FrameLoop loop(scene);
    auto& late = scene.CreateObject("late").AddComponent<OnlyLate>();
    auto& fixed = scene.CreateObject("fixed").AddComponent<OnlyFixed>();
    loop.RunFrame(0.02f);  // started
    // Counting starts after the first frame, so whatever happens while the components join and
    // start doesn't affect the expected 10.
    const int lateBefore = late.late, fixedBefore = fixed.fixed;
    for (int i = 0; i < 10; ++i) loop.RunFrame(0.02f);
    EXPECT_EQ(late.late - lateBefore, 10);
    EXPECT_EQ(fixed.fixed - fixedBefore, 10) << "one fixed step a frame of one step's length";
}

// The components of a kind are kept between lookups: they follow every frame's joins and
// removals, and each kind keeps its own.
TEST(Scene, FindObjectsOfTypeFollowsComponentsJoiningAndLeavingBetweenLookups) {
    Journal j;
    Scene scene;
    FrameLoop loop(scene);
    auto& a = scene.CreateObject("a").AddComponent<Recorder>(j);
    loop.RunFrame(0.1f);
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{&a}));
    EXPECT_TRUE(scene.FindObjectsOfType<EarlyRecorder>().empty());
    auto& b = scene.CreateObject("b").AddComponent<Recorder>(j);
    auto& c = scene.CreateObject("c").AddComponent<EarlyRecorder>(j);
    // c comes first by execution order, then a and b in the order they were created. The same list
    // must come back once the frame has joined them.
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{&c, &a, &b}))
        << "before they join";
    loop.RunFrame(0.1f);
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{&c, &a, &b})) << "once joined";
    EXPECT_EQ(scene.FindObjectsOfType<EarlyRecorder>(), (std::vector<EarlyRecorder*>{&c}));
    // One component of each kind leaves in the same frame, so a list kept from the earlier lookups
    // would show up in either check below.
    scene.Destroy(a.gameObject());
    scene.Destroy(c.gameObject());
    loop.RunFrame(0.1f);
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{&b}));
    EXPECT_TRUE(scene.FindObjectsOfType<EarlyRecorder>().empty());
}

// Its Start creates a new object, whose component then waits for the next frame's starts.
class StartSpawner : public Recorder {
public:
    // The reference is stored a second time because the base class keeps its own private, and
    // Start needs it for the spawned recorder.
    explicit StartSpawner(Journal& journal) : Recorder(journal), journal_(journal) {}

protected:
    void Start() override {
        Recorder::Start();
        scene().CreateObject("spawned").AddComponent<Recorder>(journal_);
    }

private:
    Journal& journal_;
};

TEST(Scene, DisabledComponentsWaitFramesToStartThenStartOnceInOrder) {
    Journal j;
    Scene scene;
    FrameLoop loop(scene);
    auto& late = scene.CreateObject("late").AddComponent<Recorder>(j);
    auto& early = scene.CreateObject("early").AddComponent<EarlyRecorder>(j);
    auto& spawner = scene.CreateObject("spawner").AddComponent<StartSpawner>(j);
    // Disabled before any frame has run, so none of them has had its Start yet.
    for (Component* c : std::initializer_list<Component*>{&late, &early, &spawner}) c->SetEnabled(false);
    loop.RunFor(0.1f, 1.0f / 60);
    EXPECT_TRUE(Only(j, "Start").empty());

    // Enabled in a different order from the one expected: "early" must lead by its execution
    // order, and "late" precedes "spawner" because it was created first, not because of when it
    // was enabled.
    for (Component* c : std::initializer_list<Component*>{&spawner, &late, &early}) c->SetEnabled(true);
    loop.RunFrame(1.0f / 60);
    EXPECT_EQ(Only(j, "Start"), (std::vector<std::string>{"early", "late", "spawner"}));
    // The first of these frames starts "spawned"; the second would reveal a component that is
    // started twice.
    loop.RunFrame(1.0f / 60);
    loop.RunFrame(1.0f / 60);
    EXPECT_EQ(Only(j, "Start"), (std::vector<std::string>{"early", "late", "spawner", "spawned"}))
        << "each starts once; one created by a Start starts in the next frame";
}

// Notes every step the engine gives it after Awake: starts, updates, a delayed call due every
// frame and a routine that resumes every frame. A second manager that removes its own object in
// Awake is the case the engine must guard: nothing of it may run afterwards.
class Busy : public Component {
public:
    explicit Busy(Journal& journal, bool destroyItselfInAwake = false)
        : journal_(journal), destroyItselfInAwake_(destroyItselfInAwake) {}
    void Call() { Note("Call"); }
    // Suspends before its first note, so it writes only after a resume. The loop has no end of its
    // own: it stops only when the engine stops resuming it.
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            Note("Routine");
        }
    }

protected:
    void Awake() override {
        // Ties the name "Call" to the method, which the InvokeRepeating in Start then refers to by
        // that string. It comes before the self-destruction, so the destroyed case has it
        // registered too.
        Invokable("Call", &Busy::Call);
        if (destroyItselfInAwake_) scene().Destroy(gameObject());
    }
    void Start() override {
        Note("Start");
        // The 1 ms period is far shorter than a 1/60 s frame, so a call is due in every frame the
        // test runs.
        InvokeRepeating("Call", 0.0f, 0.001f);
        StartCoroutine(Loop());
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void Note(const char* step) { journal_.push_back(gameObject().name + "." + step); }

private:
    Journal& journal_;
    bool destroyItselfInAwake_;
};

// Destroys its target in its Update at a chosen frame, before the target's own steps run.
class Destroyer : public Component {
public:
    // Puts its Update ahead of components with the default order, so the target is already marked
    // when its own turn comes in that frame.
    static constexpr int kExecutionOrder = -100;
    Ref<GameObject> target;
    long long atFrame = 0;

protected:
    void Update() override {
        // The handle is tested first because it is empty when no target was set and after the
        // target has gone.
        if (target && scene().frameCount() == atFrame) scene().Destroy(*target);
    }
};

// Busy notes neither OnDisable nor OnDestroy, so an empty journal means that no start, update,
// delayed call or routine step ran, while the teardown hooks remain free to run.
TEST(Scene, NothingRunsForAComponentWhoseObjectWasDestroyedEarlierInTheFrame) {
    struct Case {
        const char* what;
        bool destroyItselfInAwake;
        bool destroyParent;  // else the object itself, by an earlier Update of the second frame
    };
    const Case cases[] = {
        {"destroyed in its own Awake", true, false},
        {"destroyed by an earlier Update", false, false},
        {"its parent destroyed by an earlier Update", false, true},
    };
    for (const Case& c : cases) {
        Journal j;
        Scene scene;
        FrameLoop loop(scene);
        scene.BeginLoad();
        auto& destroyer = scene.CreateObject("destroyer").AddComponent<Destroyer>();
        GameObject& parent = scene.CreateObject("parent");
        GameObject& busy = scene.CreateObject("busy", &parent.transform());
        busy.AddComponent<Busy>(j, c.destroyItselfInAwake);
        scene.EndLoad();
        if (!c.destroyItselfInAwake) {
            destroyer.target = Ref<GameObject>(c.destroyParent ? parent : busy);
            // The frame run just below is the first, in which Busy starts normally; the destroyer
            // then acts in the second. In the Awake case the target stays empty and the destroyer
            // does nothing.
            destroyer.atFrame = 2;
            loop.RunFrame(kFrameStep);
            j.clear();  // the first frame ran everything
        }
        // Destruction by Update falls in the first of these two frames. The second shows that no
        // delayed call or routine outlives the object, and by then the name can no longer be
        // found.
        loop.RunFrame(kFrameStep);
        loop.RunFrame(kFrameStep);
        EXPECT_TRUE(j.empty()) << c.what << ": " << (j.empty() ? "" : j.front());
        EXPECT_EQ(scene.Find("busy"), nullptr) << c.what;
    }
}

TEST(Scene, TemplatePrototypeIsReadableButNeverWakes) {
    Journal j;
    Scene scene;
    FrameLoop loop(scene);
    TemplateRef customer = scene.CreateTemplate("Customer", [&j, &scene](GameObject& root) {
        root.tag = "Customer";
        root.AddComponent<Recorder>(j);
        scene.CreateObject("Canvas", &root.transform());
    });
    // The prototype carries a real tag and a Recorder, yet is inactive in the hierarchy, which is
    // why building it leaves the journal empty.
    ASSERT_NE(customer->prototype(), nullptr);
    EXPECT_EQ(customer->prototype()->tag, "Customer");
    EXPECT_FALSE(customer->prototype()->activeInHierarchy());
    EXPECT_TRUE(j.empty());

    GameObject& parent = scene.CreateObject("spot");
    GameObject& made = scene.Instantiate(*customer, &parent.transform());
    // No frame has run since the call, so both hooks must have come from Instantiate itself; the
    // copy takes the template's name.
    EXPECT_EQ(j, (Journal{"Customer.Awake", "Customer.OnEnable"})) << "wakes inside Instantiate";
    EXPECT_NE(made.transform().Find("Canvas"), nullptr);
    EXPECT_EQ(made.transform().parent(), &parent.transform());

    scene.RegisterResource("UI Resources/AwesomeTexts", customer);
    // The same handle comes back, not a new template, and an unknown path gives null instead of
    // failing.
    EXPECT_EQ(scene.LoadResource("UI Resources/AwesomeTexts"), customer);
    EXPECT_EQ(scene.LoadResource("missing"), nullptr);
}

TEST(Scene, WorldPoseFollowsParents) {
    Scene scene;
    GameObject& parent = scene.CreateObject("p");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    GameObject& child = scene.CreateObject("c", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 1});
    const glm::vec3 p = child.transform().position();
    // A turn of 90 degrees about y takes the child's local (0, 0, 1) to (1, 0, 0); adding the
    // parent's (10, 0, 0) gives x = 11 and z = 0. The tolerance absorbs float rounding in the
    // rotation.
    EXPECT_NEAR(p.x, 11.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);

    child.transform().SetParent(nullptr);  // keeps its world pose
    EXPECT_NEAR(child.transform().position().x, 11.0f, 1e-5f);

    // From (11, 0, 0) the target lies straight along +z, so forward must become (0, 0, 1),
    // replacing the turn the child had taken from its parent.
    child.transform().LookAt({11, 0, 5});
    EXPECT_NEAR(child.transform().forward().z, 1.0f, 1e-5f);
}

}  // namespace
