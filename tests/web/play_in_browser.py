#!/usr/bin/env python3
"""Plays the web build (scripts/web) in headless chromium as a phone player would, with touches:
splash, PLAY, the garage, level 1, the briefing closed, the truck driven with the gas and steer
buttons (two fingers at once) into the walker until the level completes; then the page is
reloaded and the progress must still be there. Screenshots of each step go to the output folder.

    play_in_browser.py SITE_FOLDER OUTPUT_FOLDER
Exit 77 (skipped) when chromium or the web build is missing."""
import math
import sys
import time

from webpage import PHONE, PORTRAIT, Failure, Session, run_test


def bearing(player, truck, target):
    """How far the target is off the way the truck faces, in degrees, and to which side."""
    t = player.pose(truck)
    z = player.pose(target)
    to = (z[0] - t[0], z[2] - t[2])
    forward = (t[3], t[5])
    # y up: facing -z, +x is on the right; negative here is a target on the left.
    side = forward[0] * to[1] - forward[1] * to[0]
    angle = math.degrees(math.atan2(abs(side), forward[0] * to[0] + forward[1] * to[1]))
    return angle, "Left" if side < 0 else "Right"


OTHER_WAY = {"Left": "Right", "Right": "Left"}


def controls_towards(player, truck, target, reversing):
    """The pedal and steer buttons a player holds to run the truck at the target: the gas and the
    steer to its side; with the target well behind, the brake (which backs up) and the other
    steer, which swings the nose round to it. Also whether that means reversing."""
    angle, side = bearing(player, truck, target)
    reversing = angle > 100 or (reversing and angle > 70)
    if reversing:
        return "Brake", OTHER_WAY[side], True
    return "Gas", (side if angle > 6 else None), False


def to_level_one(session):
    """Splash, PLAY, the garage's select, level 1, its briefing closed: taps only."""
    p, b = session.player, session.browser
    p.wait_for("expect scene Splash", 10, "the splash")
    b.screenshot("1-splash")
    p.wait_for("expect scene Menu", 30, "the menu after the splash")
    p.wait_for("expect active MainPage true", 10, "the main page")
    time.sleep(0.5)
    b.screenshot("2-menu")
    sound = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'no audio context'"
    before = b.evaluate(sound)
    p.tap("MainPage/PlayButton")
    p.wait_for("expect active GaragePage true", 10, "the garage after PLAY")
    # Browsers hold sound back until the player first touches the page.
    after = b.evaluate(sound)
    if after != "running":
        raise Failure("sound is %s after the first touch (before it: %s)" % (after, before))
    print("sound: %s before the first touch, %s after it" % (before, after))
    time.sleep(0.5)
    b.screenshot("3-garage")
    p.tap("GaragePage/SelectButton")
    p.wait_for("expect active LevelSelectPage true", 10, "the level selection after select")
    time.sleep(0.5)
    b.screenshot("4-levels")
    p.tap("LevelSelectPage/LevelScroll/Levels/Level1")
    p.wait_for("expect scene Theme1", 60, "level 1 after its button")
    p.wait_for("expect active GameManager/TargetPanel true", 30, "level 1's briefing")
    time.sleep(0.5)
    b.screenshot("5-briefing")
    p.tap("GameManager/TargetPanel/CloseButton")
    p.wait_for("expect active GameManager/TargetPanel false", 10, "the briefing closed")
    b.screenshot("6-level")
    # Held upright, the phone asks to be turned and the level pauses; turned back, resume goes on.
    session.set_screen(PORTRAIT)
    p.wait_for("expect active GameManager/PausePanel true", 10, "the pause on turning the phone upright")
    if not b.evaluate("document.body.classList.contains('portrait')"):
        raise Failure("the upright phone is not asked to turn")
    b.screenshot("6-portrait")
    session.set_screen(PHONE)
    time.sleep(0.5)
    p.tap("GameManager/PausePanel/ResumeButton")
    p.wait_for("expect active GameManager/PausePanel false", 10, "the level resumed")


def hold(player, finger, button):
    """That finger on that button (None: lifted), moving it only when it changes."""
    if player.held.get(finger) == button:
        return
    player.lift(finger)
    player.held.pop(finger, None)
    if button:
        player.press(button, finger)
        player.held[finger] = button


def run_over_walker(session):
    """Gas held by one finger, Left or Right by another while the walker is off to a side; when it
    is down, the brake backs the truck off until it gets up. Until the level is complete."""
    p, b = session.player, session.browser
    # The walker comes out once the first level's introduction is over.
    p.wait_for("expect active L1Walker1 true", 90, "the walker of level 1")
    hud = "GameManager/ingameHud/"
    hit = False
    steered = set()
    deadline = time.time() + 240
    report = 0
    reversing = False
    while time.time() < deadline and not p.holds("expect field GameManager.islevelCompleted true"):
        if p.holds("expect field L1Walker1:ZombieMovement.isinComa true"):
            hold(p, 1, None)
            hold(p, 0, None)
            if not hit:
                hit = True
                b.screenshot("7-hit")
                if not p.holds("expect field L1Walker1:ZombieMovement.healthValue 1"):
                    raise Failure("the hit did not take the walker's health from 2 to 1")
            hold(p, 0, hud + "Brake")
            # It gets up, or the hit was its last and it is gone.
            p.wait_for("expect field L1Walker1:ZombieMovement.isinComa false", 30, "the walker getting up",
                       "expect field GameManager.TargetCompleted 1")
            hold(p, 0, None)
            continue
        pedal, steer, reversing = controls_towards(p, "Truck1", "L1Walker1", reversing)
        if time.time() > report:
            report = time.time() + 2
            t, z = p.pose("Truck1"), p.pose("L1Walker1")
            print("  truck at %.1f %.1f facing %.2f %.2f, walker at %.1f %.1f: %s %s" %
                  (t[0], t[2], t[3], t[5], z[0], z[2], pedal, steer))
        hold(p, 0, hud + pedal)
        hold(p, 1, hud + steer if steer else None)
        if steer:
            steered.add(steer)
        time.sleep(0.1)
    hold(p, 1, None)
    hold(p, 0, None)
    if not hit:
        raise Failure("the truck never knocked the walker down; console:\n" + "\n".join(b.console[-15:]))
    return steered


def play(site, out, chromium):
    session = Session(site, out, chromium)
    try:
        p, b = session.player, session.browser
        session.load()
        to_level_one(session)
        steered = run_over_walker(session)
        p.wait_for("expect field GameManager.TargetCompleted 1", 10, "the kill counted")
        p.wait_for("expect field GameManager.islevelCompleted true", 10, "level 1 completed")
        b.screenshot("8-completed")
        p.wait_for("expect scene LevelComplete", 30, "the level-complete screen")
        time.sleep(0.5)
        b.screenshot("9-level-complete")
        p.wait_for("expect pref LevelsUnlocked 2", 10, "level 2 unlocked")
        print("steered", sorted(steered) or "not at all", "with the gas held")
        # A reload starts the game again from the browser's storage.
        session.load(reload=True)
        p.wait_for("expect pref LevelsUnlocked 2", 20, "the progress kept over a reload")
        p.wait_for("expect scene Menu", 30, "the menu after the reload")
        time.sleep(0.5)
        b.screenshot("10-after-reload")
        print("browser play: level 1 completed by touch, progress kept over a reload")
    finally:
        session.close()


if __name__ == "__main__":
    sys.exit(run_test(play))
