import QtQuick

/// A lesson made of rounds, each of which is loaded when its turn comes.
///
/// lesson: {rounds: [{kind, caption, prompt, ...}], praise, retry, farewell}. The kind is a round's file.
Activity {
    id: rounds

    steps: lesson.rounds.length
    caption: captionOf(lesson.rounds[step])
    prompt: lesson.rounds[step].prompt
    farewell: [lesson.farewell]

    /// Where the clue cannot be heard, the instruction to listen to it names what it shows instead.
    function captionOf(round) {
        const listen = "Listen, and ";
        const seen = round.clue?.seen ?? {};
        if (voice.audible || !round.caption.startsWith(listen) || Object.keys(seen).length === 0)
            return round.caption;
        return (seen.picture ? "Look at the picture, and " : "Read the word, and ") + round.caption.slice(listen.length);
    }

    onBegan: {
        const round = lesson.rounds[step];
        table.setSource(round.kind, { round: round, activity: rounds });
        voice.say(round.prompt);
    }

    Loader { id: table; anchors.fill: parent }
}
