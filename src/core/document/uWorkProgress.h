// How far a long load or save of a document has come, told across threads:
// the worker sets the phase and the share done, the window reads them and
// may ask the worker to stop.
#pragma once

#include <atomic>
#include <exception>

enum class TWorkPhase : int { None, WaitingForLock, Reading, BuildingRows, Writing };

struct TWorkProgress
{
    std::atomic<TWorkPhase> Phase{TWorkPhase::None};
    std::atomic<int> Permille{-1}; // -1: no share known for the phase
    std::atomic<bool> CancelAsked{false};

    void Enter(TWorkPhase phase)
    {
        Permille = -1;
        Phase = phase;
    }
};

// A cancelled load stops at its next step before it writes anything.
class EWorkCancelled : public std::exception
{
public:
    const char *what() const noexcept override { return "cancelled"; }
};

// Sets the phase when there is a progress to tell.
inline void EnterPhase(TWorkProgress *progress, TWorkPhase phase)
{
    if (progress)
        progress->Enter(phase);
}

// Throws EWorkCancelled when the window asked the work to stop.
inline void StopIfCancelled(const TWorkProgress *progress)
{
    if (progress && progress->CancelAsked)
        throw EWorkCancelled();
}
