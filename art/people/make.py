"""Makes the people around the ring."""
from people import spectators


def main():
    spectators.write()


if __name__ == "__main__":
    main()
