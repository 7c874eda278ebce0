// Host layer placeholder
