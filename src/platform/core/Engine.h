#pragma once
// The engine: scene objects, the frame loop, time, scenes, and the services game code reaches.
#include <array>
#include <cassert>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Service.h"
#include "platform/core/Time.h"

namespace gh {

class Prefs;
class Input;
class Physics;
class Navigation;
class Audio;
class Device;
class AdService;
class Tweens;
class Ui;
class Renderer;

class Engine {
public:
    explicit Engine(uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Log& log() { return log_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    ComponentRegistry& registry() { return registry_; }
    SceneManager& scenes() { return scenes_; }
    const SceneManager& scenes() const { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }

    // Services; each service class names its slot (S::Slot).
    void install(ServiceSlot slot, std::unique_ptr<Service> service);
    template <class S> S& service() const {
        Service* s = services_[size_t(S::Slot)].get();
        assert(s && "service not installed");
        return static_cast<S&>(*s);
    }
    template <class S> S* findService() const { return static_cast<S*>(services_[size_t(S::Slot)].get()); }
    template <class S = Prefs> S& prefs() const { return service<S>(); }
    template <class S = Input> S& input() const { return service<S>(); }
    template <class S = Physics> S& physics() const { return service<S>(); }
    template <class S = Navigation> S& nav() const { return service<S>(); }
    template <class S = Audio> S& audio() const { return service<S>(); }
    template <class S = Device> S& device() const { return service<S>(); }
    template <class S = AdService> S& ads() const { return service<S>(); }
    template <class S = Tweens> S& tweens() const { return service<S>(); }
    template <class S = Ui> S& ui() const { return service<S>(); }

    // Objects. Outside a creation batch a new object is created at once.
    GameObject& createObject(std::string name = "GameObject", Transform* parent = nullptr);
    void destroy(GameObject& obj, float delay = 0.0f);
    void destroy(Component& c);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Lookups among active objects: a name, or a path of names ("HUD/Timer").
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T> T* findComponent() const {
        for (Component* c : components_)
            if (auto* t = componentCast<T>(c); t && c->isActiveAndEnabled()) return t;
        return nullptr;
    }
    const std::vector<Component*>& liveComponents() const { return components_; }
    // The created components that are a T, in creation order: kept between frames and made
    // again only after components came or went, for the scans that run every frame.
    template <class T> const std::vector<T*>& liveComponentsOf() const;

    // Prefabs: the source builds the prefab's objects unborn; the engine places and creates them.
    using PrefabSource = std::function<GameObject*(Engine&, const std::string& prefab, std::string& error)>;
    void setPrefabSource(PrefabSource source) { prefabSource_ = std::move(source); }
    GameObject* instantiate(const std::string& prefab, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);

    // While a batch is open, new objects wait; closing it creates all of them, every awake
    // before any start.
    void beginBatch();
    void endBatch();
    // Drops the objects of the open batch without any lifecycle call (a load that failed).
    void abandonBatch();

    // One frame of the given unscaled length; the loop of the game.
    void frame(int64_t unscaledTicks);
    void frameSeconds(double seconds) { frame(Time::toTicks(seconds)); }
    // Loads a scene at once (start-up): false with the error logged. Called from inside a frame
    // (or a load) it only requests the load, which then happens at that frame's end.
    bool loadSceneNow(const std::string& name);
    const std::string& lastLoadError() const { return lastLoadError_; }

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Called by objects and components.
    void activeChanged(GameObject& obj, bool nowActive);
    void componentAdded(Component& c);
    void componentEnabledChanged(Component& c);

private:
    void warnOfDroppedTime();
    void runPendingStarts();
    // The created components that have their own update (or lateUpdate), in creation order:
    // most components have neither, and a frame need not look at them.
    struct CallList {
        std::vector<Component*> items;
        uint64_t version = ~uint64_t(0);  // componentsVersion_ when made
        bool thinned = false;             // a listed one turned out to have none
    };
    void refresh(CallList& list, bool Component::*none) const;
    void runUpdates();
    void runLateUpdates();
    void runDelayedDestroys();
    void processRemovals();
    bool applyPendingLoad();
    void bring(GameObject& root);
    void awaken(Component& c);
    void enable(Component& c);
    void disable(Component& c);
    void destroyNow(GameObject& obj);
    void destroyComponentNow(Component& c);
    void collectSubtree(GameObject& root, std::vector<GameObject*>& out) const;
    void compactLists();

    Log log_;
    Time time_;
    Random random_;
    ComponentRegistry registry_;
    SceneManager scenes_;
    Scheduler scheduler_;
    std::array<std::unique_ptr<Service>, size_t(ServiceSlot::Count)> services_;
    std::vector<Service*> serviceOrder_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // created components, in creation order
    uint64_t componentsVersion_ = 0;      // counts the changes to components_
    CallList updaters_;
    CallList lateUpdaters_;
    struct TypedListBase {
        virtual ~TypedListBase() = default;
        const void* type = nullptr;
        uint64_t version = 0;
    };
    template <class T> struct TypedList : TypedListBase {
        std::vector<T*> items;
    };
    mutable std::vector<std::unique_ptr<TypedListBase>> typedLists_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    struct DelayedDestroy {
        Ref<GameObject> obj;
        int64_t due;
    };
    std::vector<DelayedDestroy> delayedDestroy_;
    int batchDepth_ = 0;
    std::vector<Ref<GameObject>> batch_;
    std::vector<size_t> batchStarts_;  // where each open batch begins in batch_
    PrefabSource prefabSource_;
    std::string lastLoadError_;
    bool listsDirty_ = false;
    bool quitRequested_ = false;
    bool busy_ = false;  // inside frame() or a load: loads wait
    bool droppingTime_ = false;  // the last frame was too long to step whole
};

template <class T> const std::vector<T*>& Engine::liveComponentsOf() const {
    static const char typeKey = 0;  // its address names T
    TypedList<T>* list = nullptr;
    for (auto& l : typedLists_)
        if (l->type == &typeKey) list = static_cast<TypedList<T>*>(l.get());
    if (!list) {
        auto made = std::make_unique<TypedList<T>>();
        made->type = &typeKey;
        made->version = componentsVersion_ - 1;
        list = made.get();
        typedLists_.push_back(std::move(made));
    }
    if (list->version != componentsVersion_) {
        list->version = componentsVersion_;
        list->items.clear();
        for (Component* c : components_)
            if (T* t = componentCast<T>(c)) list->items.push_back(t);
    }
    return list->items;
}

}  // namespace gh
