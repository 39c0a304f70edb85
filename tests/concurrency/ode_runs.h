#pragma once
// The Solve ODE runs that the concurrency tests start: each block, the
// answers to its dialogs and the result lines that it writes. Inline, so that
// they are ready before the tables of the files that include them.

#include "tests/gui/ModalAnswers.h"
#include "tests/gui/command_driver.h"

#include <QString>
#include <string>
#include <vector>

// y1' = y2, y2' = -y1 from y1 = 1, y2 = 0 at x = 0 to x = 10000 at the
// dialog's tolerance: some 60,000 passes, which overlap the user's steps but
// end soon also where an idle thread gets little of a busy machine.
inline const QString oscillatorBlock = "{\ny2\n-y1\n}";
inline const std::vector<ModalAnswer::Answer> oscillatorAnswers{answerByTyping("1\n"), answerByTyping("\n"),
                                                                answerByTyping("\t10000\n")};
inline const QString oscillatorResult = "| Integration started at x=0, ended at x=10000\n"
                                        "| Initial value for y1= 1, Final value for y1= -0.952294687633459\n"
                                        "| Initial value for y2= 0, Final value for y2= 0.314185030915659\n"
                                        "| Number of loops in Runge-Kutta routine was 62503\n"
                                        "| Desired accuracy was 1e-05\n"
                                        + separator + "\n";

// The same system with six hundred sines that cancel: its 5,000,000 passes to
// x = 1e9 take minutes, so that only a stop ends the run in a test's time.
inline const QString endlessTerms = QString("+sin(y1)-sin(y1)").repeated(300);
inline const QString endlessBlock = "{\ny2" + endlessTerms + "\n-y1\n}";
inline const std::vector<ModalAnswer::Answer> endlessAnswers{answerByTyping("1\n"), answerByTyping("\n"),
                                                             answerByTyping("\t1e9\n")};

// y1' = y1 from y1 = 1 at x = 0 to x = 1: a run of 20 passes.
inline const QString growthBlock = "{\ny1\n}";
inline const std::vector<ModalAnswer::Answer> growthAnswers{answerByTyping("1\n"), answerByTyping("\t1\n")};
inline const QString growthResult = "| Integration started at x=0, ended at x=1\n"
                                    "| Initial value for y1= 1, Final value for y1= 2.71828326855113\n"
                                    "| Number of loops in Runge-Kutta routine was 20\n"
                                    "| Desired accuracy was 1e-05\n"
                                    + separator + "\n";

// The text with the endless block's terms cut short, so that a failure shows what differs.
inline std::string shortened(QString text) { return text.replace(endlessTerms, "+...").toStdString(); }
