pragma ComponentBehavior: Bound

import QtQuick

/// A song, a verse to a step. Each word is lit as it is sung, under a picture that hops to the beat.
///
/// lesson: {verses: [{sound, words: [{text, line, start, end}], faces}], beat, caption, instruction, farewell}.
Activity {
    id: song

    readonly property var verse: lesson.verses[step]
    /// How far the verse has come, in ms; -1 while it is not playing.
    readonly property int position: voice.current === verse.sound ? voice.position : -1
    /// The word that was begun last, or null.
    readonly property var word: verse.words.filter(word => word.start <= position).pop() ?? null
    /// The line being sung or, after a line's last word, the one to come.
    readonly property int line: praising ? lastLine : verse.words.find(word => word.end > position)?.line ?? lastLine
    readonly property int lastLine: verse.faces.length - 1

    steps: lesson.verses.length
    caption: lesson.caption
    farewell: [lesson.farewell]
    prompt: [verse.sound]
    afterPrompt: () => win([])
    onBegan: voice.say(step === 0 ? [lesson.instruction, verse.sound] : prompt, afterPrompt)

    Card {
        x: (song.width - width) / 2
        y: 104 - 10 * Math.abs(Math.sin(Math.PI * Math.max(song.position, 0) / song.lesson.beat))
        width: 200
        height: 184
        face: song.verse.faces[song.line]
        enabled: false
    }

    Item {
        x: 18
        y: 304
        width: song.width - 2 * x
        height: 228

        Plate {}
        Column {
            y: 8

            Repeater {
                model: song.verse.faces.length

                SongLine {
                    required property int index

                    width: 700
                    height: 212 / song.verse.faces.length
                    words: song.verse.words.filter(word => word.line === index)
                    current: index === song.line
                    litStart: current ? song.word?.start ?? -1 : -1
                }
            }
        }
    }
}
