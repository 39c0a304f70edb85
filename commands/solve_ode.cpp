/*
 * Runs one Solve ODE command: reads the block, compiles it, asks for initial values and
 * parameters, integrates, and writes the results below the command's line. Work on the edit
 * window, the dialogs and the window's engine is sent to the main thread, while compiling and
 * integrating use the run's private engine. Each stage fills members that later ones read, so
 * their order is fixed, and a failure, a Cancel or a stop request ends the chain.
 */
#include "commands/OdeDialog.h"
#include "commands/ResultLines.h"
#include "commands/YInitDialog.h"
#include "commands/calculation_commands.h"
#include "commands/command_input.h"
#include "commands/error_reports.h"
#include "engine/CalcEngine.h"
#include "engine/expression_set.h"
#include "platform/DesktopMessage.h"
#include "platform/DialogButtons.h"
#include "platform/DosBeep.h"
#include "platform/IFrameWindow.h"
#include "platform/ILineAnchor.h"
#include "platform/IMultiLineEdit.h"
#include "platform/MainThreadCall.h"

#include <memory>
#include <vector>

namespace {

// One Solve ODE command on its own thread. It compiles and integrates on an
// engine of its own; everything it does with the window happens on the main
// thread, which stops doing it once the program is closing.
class SolveOdeRun {
public:
    SolveOdeRun(const CommandContext& context, std::unique_ptr<ILineAnchor> commandLine, std::stop_token stop)
        : context(context), stop(std::move(stop)), resultPlace(std::move(commandLine))
    {
    }
    ~SolveOdeRun();

    void execute();

private:
    bool onMainThread(const std::function<void()>& call);
    void readBlock();
    unsigned long blockStartAbove(unsigned long cursorLine) const;
    bool compileEquations();
    bool askInitialValues();
    bool askParameters();
    void integrate();
    void writeResults();

    const CommandContext context;
    std::stop_token stop;
    // The cursor line of the command, and then where the results go.
    std::unique_ptr<ILineAnchor> resultPlace;
    CalcEngine engine;

    bool blockFound = false;
    // Line of equations[0] when the block was read; equation k came from line firstLine + k, which
    // is how an error finds its line.
    unsigned long firstLine = 0;
    std::vector<IString> equations;

    // initialValues keeps the start values for the report, while the solver overwrites values with
    // the final ones.
    std::vector<double> initialValues;
    std::vector<double> values;
    bool minimize = false;
    double x0 = 0.0, xEnd = 0.0, tol = 0.0, h = 0.0;
    std::uint32_t loops = 0;
};

constexpr unsigned long notFound = static_cast<unsigned long>(-1);

// Uses callOnMainThread directly, since onMainThread would skip the release after a stop request.
SolveOdeRun::~SolveOdeRun()
{
    // The anchor lives in the edit's text, which only the main thread touches.
    callOnMainThread([this] { resultPlace.reset(); });
}

// True only if the call ran. The callers capture their locals by reference and read them right
// after, so callOnMainThread must not return before the function has finished. After a stop
// request the locals keep their starting values, so an accepted that starts as false acts like a
// Cancel.
bool SolveOdeRun::onMainThread(const std::function<void()>& call)
{
    bool ran = false;
    callOnMainThread([&] {
        if (stop.stop_requested())
            return;
        call();
        ran = true;
    });
    return ran;
}

void SolveOdeRun::execute()
{
    if (!onMainThread([this] { readBlock(); }) || !blockFound)
        return;
    engine.variableMode = CalcEngine::modeSolveOde;
    engine.expressionCount = static_cast<std::uint32_t>(equations.size());
    if (!compileEquations())
        return;
    if (askInitialValues() && askParameters()) {
        integrate();
        // A stopped integration has not reached xEnd, so its values are not reported.
        if (!stop.stop_requested())
            writeResults();
    }
    leaveEngineEmpty(engine);
}

// A cursor line with "}" closes a block that the nearest "{" line above opens;
// one that holds "{" as well closes an empty block. Any other line is one equation.
// On the main thread, where the window's engine may be read, the run's own
// engine also takes the angle unit that holds when the block is read.
void SolveOdeRun::readBlock()
{
    engine.setDegreeMode(context.engine.degreeMode);
    const unsigned long cursorLine = resultPlace->lineNumber();
    IString cursorText = context.edit.text(cursorLine);
    cursorText.strip(inputBlanks);
    // indexOf gives 0 when the text is absent, so its result serves as a condition.
    if (!cursorText.indexOf("}")) {
        firstLine = cursorLine;
        equations.push_back(context.edit.text(cursorLine));
    } else if (cursorText.indexOf("{")) {
        firstLine = cursorLine + 1;
    } else {
        const unsigned long openLine = blockStartAbove(cursorLine);
        if (openLine == notFound) {
            showDesktopMessage("Error Message", "No left curl paranthese is found ({)");
            return;
        }
        firstLine = openLine + 1;
        for (unsigned long line = firstLine; line < cursorLine; ++line)
            equations.push_back(context.edit.text(line));
    }
    blockFound = true;
}

unsigned long SolveOdeRun::blockStartAbove(unsigned long cursorLine) const
{
    for (unsigned long line = cursorLine; line-- > 0;) {
        if (context.edit.text(line).indexOf("{"))
            return line;
    }
    return notFound;
}

bool SolveOdeRun::compileEquations()
{
    for (std::size_t k = 0; k < equations.size(); ++k) {
        const IString text = inputText(equations[k], commentCutMark);
        // A blank line, or one with only a "|" comment, leaves no text, so inside a block it ends
        // the command.
        if (text.length() == 0) {
            onMainThread([] { reportMissingExpression(); });
            leaveEngineEmpty(engine);
            return false;
        }
        const int result = engine.compile(text.c_str());
        if (result < 0) {
            const unsigned long line = firstLine + k;
            onMainThread([&] { reportExpressionError(context.edit, line, result, engine.readPos); });
            leaveEngineEmpty(engine);
            return false;
        }
    }
    return true;
}

bool SolveOdeRun::askInitialValues()
{
    const unsigned long count = equations.size();
    for (unsigned long k = 1; k <= count; ++k) {
        IString prompt = "Initialization " + IString(k) + " of " + IString(count);
        IString label = "y" + IString(k) + "=";
        IString value = "0.0";
        bool accepted = false;
        onMainThread([&] {
            const auto dialog = std::make_unique<YInitDialog>(&prompt, &label, &value, &context.owner);
            accepted = dialog->showModally() != dialogCancelled;
        });
        if (!accepted)
            return false;
        initialValues.push_back(value.asDouble());
    }
    values = initialValues;
    return true;
}

bool SolveOdeRun::askParameters()
{
    IString xStartText("0.0"), xEndText("0.0"), firstStepText("1.0e-5"), toleranceText("1.0e-5");
    bool accepted = false;
    onMainThread([&] {
        int flag = context.engine.minimizeWhileCalculating;
        // OdeDialog takes the first step before the tolerance. Both are IString pointers starting
        // as "1.0e-5", so a swap would compile and look the same on screen.
        const auto dialog =
            std::make_unique<OdeDialog>(&xStartText, &xEndText, &firstStepText, &toleranceText, &flag, &context.owner);
        accepted = dialog->showModally() != dialogCancelled;
        if (accepted)
            context.engine.setMinimizeWhileCalculating(flag);
        minimize = flag != 0;
    });
    x0 = xStartText.asDouble();
    xEnd = xEndText.asDouble();
    tol = toleranceText.asDouble();
    h = firstStepText.asDouble();
    return accepted;
}

void SolveOdeRun::integrate()
{
    if (minimize)
        onMainThread([this] { context.owner.minimize(); });
    engine.solveOdeSystem(x0, xEnd, values.data(), tol, h, &loops, stop);
    if (!minimize || stop.stop_requested())
        return;
    // The posted function may run after this object is gone, so it captures the window's objects
    // and a copy of the stop token, not this.
    postToMainThread([&owner = context.owner, &edit = context.edit, stop = stop] {
        if (stop.stop_requested())
            return;
        owner.restore();
        edit.setFocus();
    });
    DosBeep(200, 200);
}

void SolveOdeRun::writeResults()
{
    onMainThread([this] {
        // The line number is asked for only now, because edits during the integration may have
        // moved the command's line.
        ResultLines lines = resultLinesBelow(context.edit, resultPlace->lineNumber());
        lines.write("| Integration started at x=" + IString(x0) + ", ended at x=" + IString(xEnd));
        for (unsigned long k = 1; k <= values.size(); ++k) {
            lines.write("| Initial value for y" + IString(k) + "= " + IString(initialValues[k - 1])
                        + ", Final value for y" + IString(k) + "= " + IString(values[k - 1]));
        }
        lines.write("| Number of loops in Runge-Kutta routine was " + IString(static_cast<unsigned long>(loops)));
        lines.write("| Desired accuracy was " + IString(tol));
        lines.writeSeparator();
    });
}

}  // namespace

void solveOdeCommand(const CommandContext& context, std::unique_ptr<ILineAnchor> commandLine, std::stop_token stop)
{
    SolveOdeRun run(context, std::move(commandLine), std::move(stop));
    run.execute();
}
