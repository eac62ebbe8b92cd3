#pragma once

// What tests ask the stand-in to do on a coming call instead of, or besides,
// behaving as the ERP. Scripts belong to the server, not to one session, so
// a test can script through its own connection the call that the session
// under test makes next. Each script is used once, by the next call of its
// function ("*" matches any function).
//
// Actions and their parameter:
//   return <text>     answer this return value; the function is not run and
//                     the outputs stay as sent
//   other <n>         answer "0" with the record of another item of the
//                     call's kind in output argument n (another activity
//                     line, planned activity or order than the call names);
//                     the function is not run and the other outputs stay as
//                     sent
//   output <n>=<text> run the function, then put text into output argument n
//   drop-outputs      run the function, then answer without its output arguments
//   foreign           run the function, then answer with another call's text
//   code <n>          answer code n and leave the properties of the previous call
//   fail              raise an error through the dispatch interface
//   die               end the process at once, before doing anything
//   commit-die        run and commit the function, then end the process
//                     before answering
//   hang <ms>         run and commit the function, then wait before
//                     answering, whatever the call's time-out
//   slow <ms>         wait inside the function's transaction; when that
//                     outlasts the call's time-out the work is rolled back
//                     and the call answers code -10
//   edit <col=value;…> change the rows of the record that a screen shows
//                     before it answers, in the call's transaction (see
//                     StandInEdit)
//   later <seconds>   run the function as though it was asked to place the
//                     work that many seconds later (start and finish): an ERP
//                     that places work by its own rules. It goes with the
//                     call's other script, if one is queued for the same
//                     function, which the call takes as well (output
//                     <n>=broken: the caller learns the times only by
//                     reading the item back)

#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct StandInScript
{
    std::string function;
    std::string action;
    std::string parameter;
};

class StandInScripts
{
public:
    static StandInScripts &Instance();
    static bool IsKnownAction(const std::string &action);

    void Add(StandInScript script);
    std::optional<StandInScript> Take(const std::string &function);
    // The first script of the function (not one for any function) with this action.
    std::optional<StandInScript> TakeAction(const std::string &function, const std::string &action);
    void Clear();
    // The scripts no call has used yet.
    int Count();

private:
    std::mutex m_mutex;
    std::vector<StandInScript> m_scripts;
};
