/*
 * Times one frame of many Lua coroutines, each moving a number from 0 to 1 over a second, again
 * and again. The chunk is compiled once, and each coroutine runs its own call of it with its own
 * locals.
 */
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <memory>
#include <vector>

namespace {

// The yardstick for the script machine: the same work as a game that scripts in Lua would do it.
constexpr const char* Lerp = R"(
    local target = { value = 0.0 }
    local from, to, duration, frameTime = 0.0, 1.0, 1.0, 1 / 60
    local yield = coroutine.yield
    while true do
        local elapsed = 0.0
        while elapsed < duration do
            elapsed = elapsed + frameTime
            target.value = from + (to - from) * math.min(elapsed / duration, 1.0)
            yield()
        end
    end
)";

void LuaLerp(benchmark::State& state) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), lua_close);
    luaL_openlibs(lua.get());
    if (luaL_loadstring(lua.get(), Lerp) != LUA_OK)
        return state.SkipWithError(lua_tostring(lua.get(), -1));

    std::vector<lua_State*> coroutines;
    for (int i = 0; i < state.range(); ++i) {
        coroutines.push_back(lua_newthread(lua.get()));
        // Takes the thread off the stack but keeps it in the registry, or the collector could free
        // it. The chunk is then on top again, ready to be copied.
        luaL_ref(lua.get(), LUA_REGISTRYINDEX);
        lua_pushvalue(lua.get(), -1);
        lua_xmove(lua.get(), coroutines.back(), 1);
    }
    for (auto _ : state) {
        for (lua_State* coroutine : coroutines) {
            int results = 0;
            // The chunk loops forever, so any result but a yield is an error.
            if (lua_resume(coroutine, lua.get(), 0, &results) != LUA_YIELD)
                return state.SkipWithError(lua_tostring(coroutine, -1));
        }
    }
}
BENCHMARK(LuaLerp)->Name("Reference/LuaLerp")->Arg(1000);

}
