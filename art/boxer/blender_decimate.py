"""Run inside Blender, with the arguments SOURCE.npz RESULT.npz after "--": collapses a mesh to fewer triangles."""
import sys

import bpy
import numpy as np

source_path, result_path = sys.argv[-2:]
source = np.load(source_path)
mesh = bpy.data.meshes.new("dense")
mesh.from_pydata(source["positions"].tolist(), [], source["triangles"].tolist())
dense = bpy.data.objects.new("dense", mesh)
bpy.context.collection.objects.link(dense)
modifier = dense.modifiers.new("decimate", "DECIMATE")
modifier.ratio = float(source["count"]) / len(source["triangles"])
modifier.use_collapse_triangulate = True
result = dense.evaluated_get(bpy.context.evaluated_depsgraph_get()).data
np.savez(result_path, positions=[vertex.co[:] for vertex in result.vertices],
         triangles=[polygon.vertices[:] for polygon in result.polygons])
