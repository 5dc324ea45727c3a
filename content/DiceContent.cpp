// Reads dice.json: the dice table and its three rows.

#include <map>
#include <string>
#include <utility>

#include "content/ContentLoader.h"
#include "content/ContentReading.h"

namespace mt::content {

using namespace reading;

namespace {

// Built on the first call and shared afterwards. A std::map iterates in key order, so when
// ReadDice looks for missing kinds it goes through Perfect, Random, Unlucky, whatever order they
// are written in here.
const std::map<std::string, RollDiceOutputType>& RowKinds() {
    static const std::map<std::string, RollDiceOutputType> kinds = {
        {"Random", RollDiceOutputType::Random},
        {"Unlucky", RollDiceOutputType::Unlucky},
        {"Perfect", RollDiceOutputType::Perfect}};
    return kinds;
}

// Checks what one entry can show by itself: the number of faces and their range. Whether its
// chance fits depends on the neighbouring entries, so ReadDiceRow judges that.
DiceOutputTypeDatabase ReadDiceEntry(const Entry& e) {
    DiceOutputTypeDatabase d;
    d.chance = e.Float("chance");
    const Json& faces = e.Array("diceOutput");
    // Has to come before the loop, which indexes `faces` up to NUMBER_OF_DICE. A surplus face is
    // refused too rather than dropped.
    if (faces.size() != NUMBER_OF_DICE) {
        e.Fail("diceOutput must list one face per die (" + std::to_string(NUMBER_OF_DICE) +
               "), found " + std::to_string(faces.size()));
    }
    for (int i = 0; i < NUMBER_OF_DICE; ++i) {
        d.diceOutput[i] = e.AsInt(faces[i], "diceOutput");
        if (d.diceOutput[i] < 1 || d.diceOutput[i] > MAX_DICE) {
            e.Fail("face " + std::to_string(d.diceOutput[i]) + " is not on a die (1-" +
                   std::to_string(MAX_DICE) + ")");
        }
    }
    return d;
}

DiceOutputType ReadDiceRow(const Entry& root, const Json& value, std::size_t position) {
    // The kind is not known yet, so errors up to here name the row by its position. Once
    // outputType is read, the same JSON is wrapped again as, say, "row Perfect", and later
    // messages use that.
    Entry first = root.Sub(value, "row " + std::to_string(position));
    std::string kindName = first.String("outputType");
    auto kind = RowKinds().find(kindName);
    // The lookup result is dereferenced below, so this relies on Fail not returning.
    if (kind == RowKinds().end()) {
        first.Fail("unknown outputType '" + kindName + "' (Random, Unlucky or Perfect)");
    }
    const std::string name = "row " + kindName;
    Entry e = root.Sub(value, name);
    DiceOutputType row;
    row.outputType = kind->second;
    const Json& entries = e.Array("diceOutputTypeDatabases");
    // With no entries the loop below would not run, and the rule about the last chance would go
    // unchecked.
    if (entries.empty()) e.Fail("has no entries");
    if (entries.size() > std::size_t(MAX_DICE_ENTRIES)) {
        e.Fail("has " + std::to_string(entries.size()) + " entries; at most " +
               std::to_string(MAX_DICE_ENTRIES));
    }
    bool hasDoubleSix = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry de = root.Sub(entries[i], name + " entry " + std::to_string(i));
        DiceOutputTypeDatabase d = ReadDiceEntry(de);
        const bool last = i + 1 == entries.size();
        if (i == 0 && d.chance <= 0.0f) {
            de.Fail("chance " + Number(d.chance) + " accepts no percentage");
        }
        // back() is the entry pushed by the previous pass. An entry takes the percentages below
        // its chance that earlier entries did not take: with 0.3, 0.7 and 1.1, a percentage of 0.5
        // falls to the second. An equal chance would leave the later entry nothing, so it is
        // refused as well.
        if (i > 0 && d.chance <= row.diceOutputTypeDatabases.back().chance) {
            de.Fail("chance " + Number(d.chance) + " is not above the previous entry's " +
                    Number(row.diceOutputTypeDatabases.back().chance) + "; chances must rise");
        }
        // Exactly 1.0 is allowed before the end, because a percentage of exactly 1 still passes on
        // to the next entry: 0.5, 1.0, 1.1 is a valid row.
        if (!last && d.chance > 1.0f) {
            de.Fail("chance " + Number(d.chance) +
                    " already accepts every roll, so the entries after it are never used");
        }
        // A computer roll can pass a percentage of exactly 1, which only a chance above 1 accepts.
        if (last && d.chance <= 1.0f) {
            de.Fail("the last chance " + Number(d.chance) +
                    " does not accept a percentage of exactly 1; make it above 1");
        }
        if (row.outputType == RollDiceOutputType::Perfect) {
            if (d.diceOutput[0] != d.diceOutput[1]) {
                de.Fail("a perfect roll must be a pair, not " + std::to_string(d.diceOutput[0]) +
                        " and " + std::to_string(d.diceOutput[1]));
            }
            // The pair check above has made both faces equal, so looking at the first die is
            // enough.
            hasDoubleSix = hasDoubleSix || d.diceOutput[0] == MAX_DICE;
        }
        row.diceOutputTypeDatabases.push_back(d);
    }
    // Judged after the loop because any entry of the row may supply the pair.
    if (row.outputType == RollDiceOutputType::Perfect && !hasDoubleSix) {
        e.Fail("has no double six, the best perfect roll");
    }
    return row;
}

DiceTable ReadDice(const Entry& root) {
    const Json& rows = root.Array("diceOutputTypes");
    DiceTable table;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        DiceOutputType row = ReadDiceRow(root, rows[i], i);
        // Compares with the rows accepted so far, so the error lands on the later of two rows of
        // the same kind.
        for (const DiceOutputType& earlier : table.diceOutputTypes) {
            if (earlier.outputType == row.outputType) {
                root.FailAt(std::string("row ") + RollDiceOutputTypeName(row.outputType),
                            "a second row of this kind; only the first would ever be used");
            }
        }
        table.diceOutputTypes.push_back(std::move(row));
    }
    // Together with the duplicate check this leaves exactly one row per kind. The rows stay in
    // file order, so find them by outputType, not by index.
    for (const auto& [kindName, kind] : RowKinds()) {
        bool found = false;
        for (const DiceOutputType& row : table.diceOutputTypes)
            found = found || row.outputType == kind;
        if (!found) {
            root.Fail("no " + kindName + " row; the table needs Random, Unlucky and Perfect");
        }
    }
    return table;
}

}  // namespace

DiceTable ParseDiceTable(const std::string& jsonText, const std::string& fileName) {
    return ParseFile<DiceTable>(jsonText, fileName, ReadDice);
}

}  // namespace mt::content
