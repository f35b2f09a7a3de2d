#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

namespace Zembra::inline Cs::inline Reflections {

template <class Key, class Value>
class ICache {
public:
    virtual ~ICache() = default;

    virtual const Value& Get(const Key& key) = 0;
};

/// Makes each entry once, when it is first asked for, and keeps it for good; a null one too. Any thread may ask.
template <class Key, class Value>
class AbsCache : public ICache<Key, Value> {
public:
    /// Throws what `Create` throws, and then stores nothing.
    const Value& Get(const Key& key) override {
        const std::scoped_lock lock(mutex);
        const auto found = cache.find(key);
        return found != cache.end() ? found->second : cache.emplace(key, Create(key)).first->second;
    }

protected:
    virtual Value Create(const Key& key) = 0;

    std::unordered_map<Key, Value> cache;

private:
    std::mutex mutex;
};

/// Holds one cache, made on first use.
template <class Cache>
class AbsCacheFactory {
public:
    virtual ~AbsCacheFactory() = default;

    Cache& Get() {
        if (!iCache) iCache = Create();
        return *iCache;
    }

protected:
    virtual std::unique_ptr<Cache> Create() = 0;

private:
    std::unique_ptr<Cache> iCache;
};

} // namespace Zembra::inline Cs::inline Reflections
