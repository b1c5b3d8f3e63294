#pragma once

#include <mutex>
#include <string>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace corvane {

// The base of a component of which a game has one instance. `T` derives from it and has a `static constexpr typeName`.
// What is known about the instance is kept in the engine's persistent scene, so each game in a process has its own.
template <class T>
class Singleton : public Component {
public:
    // The first T in the open scene, or else a new one that survives scene changes. Null for good once any T has
    // been destroyed.
    static T* Instance(Engine& engine) {
        Record& record = recordOf(engine);
        if (record.m_ShuttingDown) {
            logLine("[Singleton] Instance '{}' already destroyed. Returning null.", T::typeName);
            return nullptr;
        }
        const std::scoped_lock lock(record.m_Lock);
        if (!record.m_Instance) record.m_Instance = engine.scene().findComponent<T>();
        if (!record.m_Instance) {
            Object& holder = engine.persistentScene().create(std::string(T::typeName) + " (Singleton)");
            record.m_Instance = &holder.add<T>();
        }
        return record.m_Instance;
    }

    void onCreate() override { record_ = &recordOf(engine()); }
    void onDestroy() override {
        if (record_) record_->m_ShuttingDown = true;
    }

private:
    struct Record : Component {
        bool m_ShuttingDown = false;
        std::mutex m_Lock;
        T* m_Instance = nullptr;
    };

    static Record& recordOf(Engine& engine) {
        Object& root = engine.persistentScene().root();
        Record* record = root.get<Record>();
        return record ? *record : root.add<Record>();
    }

    Ref<Record> record_;
};

}  // namespace corvane
