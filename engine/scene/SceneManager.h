#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What a scene load reports while it runs; activation waits for allowSceneActivation.
class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    std::string sceneName;
    std::vector<std::function<void(AsyncOperation&)>> completed;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static void Unregister(const std::string& name);
    static std::vector<std::string> RegisteredNames();

    // Single mode: when activated, every object not marked persistent is destroyed and the scene is built.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static void LoadScene(const std::string& name);  // immediate, for start-up and tests
    static const std::string& ActiveSceneName();
    static void Update();  // advances running loads; called once per frame
    static bool Loading();  // a load is running (it advances frame by frame)
    static void Reset();

    // Called after a scene became active (listeners such as the automation driver).
    static inline std::function<void(const std::string&)> sceneLoaded;
};

}  // namespace engine
