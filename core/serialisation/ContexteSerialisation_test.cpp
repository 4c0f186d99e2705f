#include "core/serialisation/ContexteSerialisation.h"

#include <gtest/gtest.h>

#include "core/base/Exceptions.h"

namespace qv {
namespace {

class TBase : public TObjet {};

TEST(ContexteSerialisation, LEnfantMasqueLeParentQuiReapparaitQuandOnRetire) {
  TBase LParentBase, LEnfantBase;
  TRef<IContexteSerialisation> P(Creer<TContexteSerialisation>());
  TRef<IContexteSerialisation> E(Creer<TContexteSerialisation>(P));
  P->SetObjet("BaseXi", &LParentBase);
  EXPECT_EQ(E->GetObjet("BaseXi"), &LParentBase);
  E->SetObjet("BaseXi", &LEnfantBase);
  EXPECT_EQ(E->GetObjet("BaseXi"), &LEnfantBase);
  E->SetObjet("BaseXi", nullptr);
  EXPECT_EQ(E->GetObjet("BaseXi"), &LParentBase);

  TObjet* LTrouve = &LEnfantBase;
  EXPECT_FALSE(E->TryGetObjet("basexi", LTrouve));
  EXPECT_EQ(LTrouve, nullptr);
  try {
    E->GetObjet("ZurUriz");
    FAIL();
  } catch (const Exception& X) {
    EXPECT_EQ(X.Message(), "Elément introuvable");
  }
}

TEST(ContexteSerialisation, ObjetsEtInterfacesOntChacunLeurNoms) {
  TBase LBase;
  TRef<IContexteSerialisation> C(Creer<TContexteSerialisation>());
  TRef<IInterface> LInterlocuteur = EnInterface(Creer<TContexteSerialisation>());
  C->SetObjet("Interlocuteur", &LBase);
  EXPECT_THROW(C->GetInterfaceContexte("Interlocuteur"), Exception);
  C->SetInterfaceContexte("Interlocuteur", LInterlocuteur);
  EXPECT_EQ(C->GetInterfaceContexte("Interlocuteur"), LInterlocuteur);
  EXPECT_EQ(C->GetObjet("Interlocuteur"), &LBase);
}

}  // namespace
}  // namespace qv
