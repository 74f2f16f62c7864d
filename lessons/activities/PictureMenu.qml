pragma ComponentBehavior: Bound

import QtQuick
import Phonics.Platform

/// The lessons of a module as pictures; a tap starts one in place of this movie.
///
/// lesson: {caption, picture, ask, entries: [face with `path`]}
Activity {
    id: menu

    caption: lesson.caption
    prompt: [lesson.ask].concat(lesson.entries.map(entry => entry.sound))
    onBegan: voice.say(prompt)

    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 6; size: 48; source: menu.lesson.picture }
    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 104
        columns: 3
        spacing: 18

        Repeater {
            model: menu.lesson.entries.length

            Card {
                required property int index

                width: 212
                height: 202
                face: menu.lesson.entries[index]
                textSize: 32
                lit: menu.voice.current === face.sound
                wanted: true
                onTapped: Stage.root.reload_func(face.path)
            }
        }
    }
}
