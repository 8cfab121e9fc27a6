/*
 * Starts the game through the platform host, whose result becomes the exit code.
 */
#include "Platform/Host.h"
#include "Quenby/Types.h"

int main() {
    return Platform::Run("Fernway", Quenby::RegisterGameTypes);
}
