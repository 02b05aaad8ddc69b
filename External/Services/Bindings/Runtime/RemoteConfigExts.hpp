#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "External/Services/Bindings/Runtime/ConfigValue.hpp"

// Conversions of a configuration value into a reactive value of T.
namespace Quillon::Services::Bindings::RemoteConfigExts {

// GetUnreliable(key) as read at the call until GetRemote(key) completes, then the remote result.
template <class T>
std::shared_ptr<Fablet::core::reactive::IRxVal<T>> ToReactiveConfig(const ConfigValue<T>& config,
                                                                    const RemoteConfigKey& key);
// GetUnreliableOpt(key) or else defaultValue until GetRemoteOpt(key) completes, then its value or
// else defaultValue.
template <class T>
std::shared_ptr<Fablet::core::reactive::IRxVal<T>> ToReactiveConfig(const ConfigValue<T>& config,
                                                                    const RemoteConfigKeyOptional& key, T defaultValue);

extern template std::shared_ptr<Fablet::core::reactive::IRxVal<std::string>> ToReactiveConfig(const ConfigValue<std::string>&,
    const RemoteConfigKey&);
extern template std::shared_ptr<Fablet::core::reactive::IRxVal<std::string>> ToReactiveConfig(const ConfigValue<std::string>&,
    const RemoteConfigKeyOptional&, std::string);
extern template std::shared_ptr<Fablet::core::reactive::IRxVal<bool>> ToReactiveConfig(const ConfigValue<bool>&,
    const RemoteConfigKey&);
extern template std::shared_ptr<Fablet::core::reactive::IRxVal<bool>> ToReactiveConfig(const ConfigValue<bool>&,
    const RemoteConfigKeyOptional&, bool);
extern template std::shared_ptr<Fablet::core::reactive::IRxVal<int64_t>> ToReactiveConfig(const ConfigValue<int64_t>&,
    const RemoteConfigKey&);
extern template std::shared_ptr<Fablet::core::reactive::IRxVal<int64_t>> ToReactiveConfig(const ConfigValue<int64_t>&,
    const RemoteConfigKeyOptional&, int64_t);

}  // namespace Quillon::Services::Bindings::RemoteConfigExts
