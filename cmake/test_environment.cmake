# Read by CTest, whose tests inherit these: none needs a display or a sound card.
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
