import QtQuick

/// A lesson made of rounds, each of which is loaded when its turn comes.
///
/// lesson: {rounds: [{kind, caption, prompt, ...}], praise, retry, farewell}. The kind is a round's file.
Activity {
    id: rounds

    steps: lesson.rounds.length
    caption: lesson.rounds[step].caption
    prompt: lesson.rounds[step].prompt
    farewell: [lesson.farewell]

    onBegan: {
        const round = lesson.rounds[step];
        table.setSource(round.kind, { round: round, activity: rounds });
        voice.say(round.prompt);
    }

    Loader { id: table; anchors.fill: parent }
}
