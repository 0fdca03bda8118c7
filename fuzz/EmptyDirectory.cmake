# cmake -DDIR=<folder> -P EmptyDirectory.cmake: leaves <folder> existing and empty.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
